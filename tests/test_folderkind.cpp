// SPDX-License-Identifier: GPL-3.0-or-later
// The kind of each folder, kept in the list beside its row: lists and backups
// of older builds, which have no kind table, read as all plain.
#include <QFile>

#include "platform/database.h"
#include "platform/error.h"
#include "store/backup.h"
#include "store/folderdb.h"
#include "store/folderkind.h"
#include "store/folderrow.h"
#include "store/statements.h"
#include "tests/support/sqlitefile.h"
#include "tests/support/testhome.h"

namespace bv {
namespace {

// The schema of the lists older builds made, before folders had kinds.
constexpr const char* kOlderSchema =
    "CREATE TABLE TBMAIN (RKEY INTEGER, FNAME TEXT, OLDPATH TEXT, STATUS SMALLINT);"
    "CREATE TABLE REGB (ID1 INTEGER, VAL1 TEXT);"
    "CREATE TABLE PSWB (RKEY INTEGER, PTITTLE TEXT, PUSER TEXT, PSW TEXT, PNOTE TEXT, "
    "PLINK TEXT);"
    "INSERT INTO REGB VALUES (101, 'stored');";

class FolderKindTest : public test::HomeTest {
protected:
    QString Database() const { return TestLocation().Database(); }
    QString Query(const char* sql) const { return test::QueryText(Database(), sql); }
    std::shared_ptr<db::Database> Open() {
        DatabaseSlot slot;
        if (const auto failure = OpenFolderDatabase(slot, TestLocation(), db::Workspace::Default()))
            ADD_FAILURE() << HandlerFailureText(*failure).toStdString();
        return slot;
    }
    void MakeOlderList() const {
        QDir().mkpath(TestLocation().DataFolder());
        test::RunSql(Database(), kOlderSchema);
    }
    static void AddRow(const QString& path, int key) {
        test::RunSql(path, QStringLiteral("insert into TBMAIN values (%1, 'F%1', '/p/', 0)")
                               .arg(key)
                               .toUtf8()
                               .constData());
    }
};

// An older list opens, reads as all plain and loses no row it had; the first
// kind written makes the kind table as the template has it.
TEST_F(FolderKindTest, AnOlderListReadsAllPlainAndGetsTheTableWithItsFirstKind) {
    MakeOlderList();
    AddRow(Database(), 1);
    AddRow(Database(), 2);
    auto list = Open();
    ASSERT_TRUE(list);
    EXPECT_TRUE(ReadFolderKinds(*list).empty());
    EXPECT_EQ(KindOf(*list, 1), FolderKind::Plain);
    DeleteFolderRow(*list, 1);
    SetFolderKind(*list, 2, FolderKind::Plain);
    EXPECT_EQ(Query("select count(*) from sqlite_master where name = 'TBKIND'"), "0");

    SetFolderKind(*list, 2, FolderKind::Encrypted);
    SetFolderKind(*list, 2, FolderKind::Encrypted);
    EXPECT_EQ(Query("select group_concat(RKEY || ':' || KIND) from TBKIND"), "2:1");
    EXPECT_EQ(ReadFolderKinds(*list), (std::map<int, FolderKind>{{2, FolderKind::Encrypted}}));
    EXPECT_EQ(KindOf(*list, 2), FolderKind::Encrypted);
    list->Close();
    // The table made here and the template's are the same table.
    const auto columns = [](const QString& path) {
        return test::QueryText(path,
                               "select group_concat(name || ' ' || type, ', ') from "
                               "pragma_table_info('TBKIND')");
    };
    EXPECT_EQ(columns(Database()), QStringLiteral("RKEY INTEGER, KIND SMALLINT"));
    EXPECT_EQ(columns(TestLocation().TemplateSource()), columns(Database()));
    // And the list, now of four tables, still opens.
    EXPECT_TRUE(Open());
}

// The opener takes the three tables of older builds and the four of this
// one, and nothing else.
TEST_F(FolderKindTest, TheOpenerTakesThreeOrFourTablesOfTheList) {
    const struct {
        const char* change;  // to the older schema
        bool opens;
    } cases[] = {
        {"", true},
        {"create table TBKIND (RKEY INTEGER, KIND SMALLINT)", true},
        {"create table TBKIND (RKEY INTEGER, KIND SMALLINT); drop table TBMAIN", false},
        {"drop table TBMAIN", false},
        {"create table OTHER (A); drop table REGB", false},  // another program's three
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        QFile::remove(Database());
        MakeOlderList();
        if (*c.change) test::RunSql(Database(), c.change);
        DatabaseSlot slot;
        const auto failure = OpenFolderDatabase(slot, TestLocation(), db::Workspace::Default());
        EXPECT_EQ(!failure, c.opens);
        CloseFolderDatabase(slot);
    }
}

// A row that goes takes its kind with it, whichever way it goes.
TEST_F(FolderKindTest, ARowThatGoesTakesItsKindWithIt) {
    ProvisionFolderStore(TestLocation());
    for (int key : {1, 2, 3}) AddRow(Database(), key);
    auto list = Open();
    ASSERT_TRUE(list);
    for (int key : {1, 2, 3}) SetFolderKind(*list, key, FolderKind::Encrypted);
    DeleteFolderRow(*list, 2);
    EXPECT_EQ(Query("select group_concat(RKEY) from TBMAIN"), "1,3");
    EXPECT_EQ(ReadFolderKinds(*list),
              (std::map<int, FolderKind>{{1, FolderKind::Encrypted}, {3, FolderKind::Encrypted}}));
    DeleteAllFolderRows(*list);
    EXPECT_EQ(Query("select count(*) from TBMAIN"), "0");
    EXPECT_EQ(Query("select count(*) from TBKIND"), "0");
}

// A backup of an older build restores, all plain; one of this build brings
// its kinds, but none of a row it does not hold; a kind table of columns of
// its own is refused like any table of the file's own.
TEST_F(FolderKindTest, ARestoreTakesBackupsWithAndWithoutKinds) {
    ProvisionFolderStore(TestLocation());
    const QString backup = home.Home() + QStringLiteral("/backup.db");
    const struct {
        const char* change;
        bool restores;
        const char* kinds;  // the restored list's kind rows
    } cases[] = {
        {"drop table TBKIND", true, ""},
        {"insert into TBKIND values (1, 1)", true, "1:1"},
        {"insert into TBKIND values (1, 1); insert into TBKIND values (9, 1); "
         "insert into TBKIND values (null, 1)",
         true, "1:1"},
        {"alter table TBKIND add column SCRIPT TEXT", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        QFile::remove(backup);
        ASSERT_TRUE(QFile::copy(TestLocation().TemplateSource(), backup));
        QFile::setPermissions(backup, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        AddRow(backup, 1);
        test::RunSql(backup, c.change);
        const QString password = test::QueryText(backup, "select VAL1 from REGB where ID1 = 101");
        try {
            RestoreFolderStore(TestLocation(), backup, password);
            EXPECT_TRUE(c.restores);
        } catch (const RuntimeError& e) {
            EXPECT_FALSE(c.restores) << e.Description().toStdString();
            continue;
        }
        EXPECT_EQ(Query("select group_concat(RKEY) from TBMAIN"), "1");
        EXPECT_EQ(Query("select ifnull(group_concat(RKEY || ':' || KIND), '') from TBKIND"),
                  QString::fromLatin1(c.kinds));
    }
}

}  // namespace
}  // namespace bv
