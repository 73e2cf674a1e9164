// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/error.h"
#include "platform/registry.h"
#include "security/cipher.h"
#include "store/containment.h"
#include "store/folderdb.h"
#include "store/folderrow.h"
#include "store/listidentity.h"
#include "store/location.h"
#include "store/statements.h"
#include "tests/support/files.h"
#include "tests/support/sqlitefile.h"
#include "tests/support/testhome.h"

namespace bv {
namespace {

using test::ModeOf;
using test::ReadAll;

class StoreTest : public test::HomeTest {
protected:
    QString dataFolder() const { return home.Documents() + QStringLiteral("/.brackenvale"); }
    QString database() const { return dataFolder() + QStringLiteral("/folders.db"); }
};

TEST(Location, DataFolderJoinsTheDocumentsPathWithOneSeparator) {
    struct Case {
        const char* documents;
        const char* dataFolder;
    };
    for (const Case& c : {Case{"/home/ann/Documents", "/home/ann/Documents/.brackenvale"},
                          Case{"/home/ann/Documents/", "/home/ann/Documents/.brackenvale"},
                          Case{"/", "/.brackenvale"}, Case{"", "/.brackenvale"}}) {
        SetTestDocuments(QString::fromUtf8(c.documents));
        EXPECT_EQ(DataFolderPath(), QString::fromUtf8(c.dataFolder)) << c.documents;
        EXPECT_EQ(DatabasePath(), QString::fromUtf8(c.dataFolder) + QStringLiteral("/folders.db"));
    }
    SetTestDocuments(QString());
}

TEST_F(StoreTest, FirstStartMakesAPrivateHiddenFolderAndCopiesTheTemplate) {
    ProvisionFolderStore(TestLocation());
    EXPECT_EQ(ModeOf(dataFolder()), 0700);
    EXPECT_EQ(ReadAll(home.Documents() + QStringLiteral("/.hidden")), QByteArray(".brackenvale\n"));
    EXPECT_EQ(ModeOf(database()), 0600);
    EXPECT_EQ(test::QueryText(database(), "select VAL1 from REGB where ID1 = 101"),
              EncryptText(QStringLiteral("47251"), CipherKind::Master));
    EXPECT_EQ(test::QueryText(database(), "select count(*) from TBMAIN"), QStringLiteral("0"));
    EXPECT_EQ(test::QueryText(database(), "select count(*) from PSWB"), QStringLiteral("0"));
}

TEST_F(StoreTest, FirstStartWithoutADocumentsFolderMakesOne) {
    QDir(home.Documents()).removeRecursively();
    ProvisionFolderStore(TestLocation());
    EXPECT_TRUE(QFileInfo::exists(database()));
}

TEST_F(StoreTest, AnExistingDataFolderOnlyGetsTheCopy) {
    QDir().mkpath(dataFolder());
    QFile::setPermissions(dataFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup);
    ProvisionFolderStore(TestLocation());
    EXPECT_TRUE(QFileInfo::exists(database()));
    EXPECT_EQ(ModeOf(dataFolder()), 0750);
    EXPECT_FALSE(QFileInfo::exists(home.Documents() + QStringLiteral("/.hidden")));
}

TEST_F(StoreTest, NeverOverwritesAnExistingDatabase) {
    QDir().mkpath(dataFolder());
    const QByteArray mine = "somebody's database";
    home.MakeFile(QStringLiteral("Documents/.brackenvale/folders.db"), mine);
    ProvisionFolderStore(TestLocation());
    EXPECT_EQ(ReadAll(database()), mine);
}

TEST_F(StoreTest, ATemplateInTheDocumentsFolderIsPreferred) {
    const QString own = home.Documents() + QStringLiteral("/brackenvale-template.db");
    test::RunSql(own,
                 "create table TBMAIN (RKEY integer, FNAME text, OLDPATH text, STATUS smallint);"
                 "insert into TBMAIN values (4, 'Mine', '/x/', 0);");
    ProvisionFolderStore(TestLocation());
    EXPECT_EQ(test::QueryText(database(), "select FNAME from TBMAIN"), QStringLiteral("Mine"));
}

// A list keeps one identity for life: made at set-up, kept in the list and
// in the registry store, brought back from either when the other is lost.
TEST_F(StoreTest, TheListsIdentityIsMadeOnceAndSurvivesTheLossOfEitherCopy) {
    auto load = [this] {
        auto db = db::Workspace::Default().OpenDatabase(database());
        const QString identity = LoadListIdentity(*db);
        db->Close();
        return identity;
    };
    auto inList = [this] {
        return test::QueryText(database(), "select group_concat(VAL1) from REGB where ID1 = 102");
    };
    auto inRegistry = [] {
        return registry::AsText(registry::GetKeyValue(registry::Hive::HKEY_LOCAL_MACHINE,
                                                      ListIdentityKey, ListIdentityValue));
    };
    ProvisionFolderStore(TestLocation());
    const QString first = load();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(first).hasMatch());
    {
        auto db = db::Workspace::Default().OpenDatabase(database());
        EXPECT_EQ(ListIdentityOf(*db), first);  // what the commands write into their lines
        db->Close();
    }
    EXPECT_EQ(inList(), first);
    EXPECT_EQ(inRegistry(), first);
    EXPECT_EQ(load(), first);

    // The list file lost: a new list takes the identity back.
    QFile::remove(database());
    ProvisionFolderStore(TestLocation());
    EXPECT_EQ(load(), first);
    EXPECT_EQ(inList(), first);
    // The registry lost: the list's copy is written back.
    QDir(registry::StoreFolder()).removeRecursively();
    EXPECT_EQ(load(), first);
    EXPECT_EQ(inRegistry(), first);
    // Anything that is not an identity is never taken in: a new one replaces it.
    test::RunSql(database(), "update REGB set VAL1 = 'x'' or 1' where ID1 = 102");
    QDir(registry::StoreFolder()).removeRecursively();
    const QString fresh = load();
    EXPECT_NE(fresh, first);
    EXPECT_EQ(inList(), fresh);
    // Both lost: a new list is a new list.
    QFile::remove(database());
    QDir(registry::StoreFolder()).removeRecursively();
    ProvisionFolderStore(TestLocation());
    EXPECT_NE(load(), fresh);
}

TEST_F(StoreTest, OpenerLeavesTheSlotAloneWhenThereIsNoFile) {
    DatabaseSlot slot;
    EXPECT_FALSE(OpenFolderDatabase(slot, TestLocation(), db::Workspace::Default()));
    EXPECT_FALSE(slot);
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(StoreTest, OpenerReportsAFileThatIsNotADatabaseAndLeavesIt) {
    const QByteArray junk(4096, 'z');
    home.MakeFile(QStringLiteral("Documents/.brackenvale/folders.db"), junk);
    DatabaseSlot slot;
    const std::optional<HandlerFailure> failure =
        OpenFolderDatabase(slot, TestLocation(), db::Workspace::Default());
    ASSERT_TRUE(failure);
    EXPECT_TRUE(HandlerFailureText(*failure).endsWith(QStringLiteral(" --- 47")))
        << HandlerFailureText(*failure).toStdString();
    EXPECT_EQ(failure->icon, MsgIcon::None);
    // The window shows it; the store shows nothing.
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(ReadAll(database()), junk);
}

// Every statement of the program against a provisioned file.
class StatementsTest : public StoreTest {
protected:
    void SetUp() override {
        ProvisionFolderStore(TestLocation());
        ASSERT_FALSE(OpenFolderDatabase(slot, TestLocation(), db::Workspace::Default()));
        ASSERT_TRUE(slot);
    }
    void AddRow(int key, const QString& name, const QString& parent, int status) {
        auto rs = slot->OpenRecordset(sql::AllFolders());
        rs->AddNew();
        rs->SetField(QStringLiteral("RKEY"), key);
        rs->SetField(QStringLiteral("FNAME"), name);
        rs->SetField(QStringLiteral("OLDPATH"), parent);
        rs->SetField(QStringLiteral("STATUS"), status);
        rs->Update();
    }
    QString Column(const char* sql) { return test::QueryText(database(), sql); }
    DatabaseSlot slot;
};

TEST_F(StatementsTest, NextFolderKeyIsOneThenHighestPlusOneAndReusesARemovedTop) {
    EXPECT_EQ(NextFolderKey(*slot), 1);
    for (int key : {1, 2, 5}) AddRow(key, QStringLiteral("F"), QStringLiteral("/p/"), 0);
    EXPECT_EQ(NextFolderKey(*slot), 6);
    AddRow(6, QStringLiteral("G"), QStringLiteral("/p/"), 0);
    slot->Execute(sql::DeleteFolder(6));
    EXPECT_EQ(NextFolderKey(*slot), 6);
}

// The rows an add must weigh against a chosen folder: the same path, the
// folders inside it and those that hold it, compared exactly (a quote, a
// percent sign or a letter outside ASCII are plain characters), in stored
// order; a name that merely begins like another is none of them.
TEST_F(StatementsTest, TheRowsRelatedToAPathAreTheSameInsideAndAbove) {
    const QStringList listed{
        QStringLiteral("/a/b/c"),      QStringLiteral("/a/bc"),
        QStringLiteral("/a/b"),        QStringLiteral("/x/Ann's"),
        QStringLiteral("/x/Ann's/in"), QStringLiteral("/x/50%"),
        QStringLiteral("/x/5_0"),      QStringLiteral("/\u00e9t\u00e9/d\u00fcr"),
        QStringLiteral("/A/B")};
    int key = 0;
    for (const QString& path : listed) {
        const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
        AddRow(++key, path.mid(cut + 1), path.left(cut + 1), 0);
    }
    const struct {
        QString chosen;
        QStringList related;
    } cases[] = {
        {QStringLiteral("/a/b"), {QStringLiteral("/a/b/c"), QStringLiteral("/a/b")}},
        {QStringLiteral("/a/b/c/d"), {QStringLiteral("/a/b/c"), QStringLiteral("/a/b")}},
        {QStringLiteral("/a"),
         {QStringLiteral("/a/b/c"), QStringLiteral("/a/bc"), QStringLiteral("/a/b")}},
        {QStringLiteral("/x/Ann's/in/deep"),
         {QStringLiteral("/x/Ann's"), QStringLiteral("/x/Ann's/in")}},
        {QStringLiteral("/x/5"), {}},
        {QStringLiteral("/x/500"), {}},
        {QStringLiteral("/x/5_0"), {QStringLiteral("/x/5_0")}},
        {QStringLiteral("/\u00e9t\u00e9"), {QStringLiteral("/\u00e9t\u00e9/d\u00fcr")}},
        {QStringLiteral("/a/B"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        QStringList found;
        auto rs = slot->OpenRecordset(sql::FoldersRelatedTo(c.chosen), db::dbOpenSnapshot,
                                      db::dbReadOnly);
        for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) found << FolderRowOf(*rs).FullPath();
        EXPECT_EQ(found, c.related);
    }
}

// A listed path that ends in "/" (a row an older list or a restore brought)
// is the same folder as without it: one "/" marks where it ends, not two.
TEST_F(StatementsTest, AListedPathEndingInASeparatorStandsAsTheFolderItNames) {
    AddRow(1, QStringLiteral("Data/"), QStringLiteral("/w/"), 0);
    const struct {
        QString chosen;
        FolderRelation relation;
    } cases[] = {
        {QStringLiteral("/w/Data"), FolderRelation::Same},
        {QStringLiteral("/w/Data/Sub"), FolderRelation::Sub},
        {QStringLiteral("/w"), FolderRelation::Parent},
        {QStringLiteral("/w/DataSub"), FolderRelation::None},
        {QStringLiteral("/w/Dat"), FolderRelation::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        EXPECT_EQ(RelationOf(c.chosen, QStringLiteral("/w/Data/")), c.relation);
        const std::optional<RelatedFolder> related = FirstRelatedFolder(c.chosen, *slot);
        EXPECT_EQ(related ? related->relation : FolderRelation::None, c.relation);
        if (related) {
            EXPECT_EQ(related->listed.FullPath(), QStringLiteral("/w/Data/"));
        }
    }
}

TEST_F(StatementsTest, SelectsReturnTheirRows) {
    AddRow(1, QStringLiteral("A"), QStringLiteral("/p/"), 0);
    AddRow(3, QStringLiteral("B"), QStringLiteral("/p/"), 1);
    AddRow(2, QStringLiteral("C"), QStringLiteral("/q/"), 0);
    auto all = slot->OpenRecordset(sql::AllFolders(), db::dbOpenSnapshot, db::dbReadOnly);
    EXPECT_EQ(all->RecordCount(), 3);
    EXPECT_EQ(all->Field(QStringLiteral("FNAME")).toString(), QStringLiteral("A"));  // stored order
    auto byKey = slot->OpenRecordset(sql::FoldersByKeyDescending());
    EXPECT_EQ(byKey->Field(QStringLiteral("RKEY")).toInt(), 3);
    auto visible = slot->OpenRecordset(sql::VisibleFolders(), db::dbOpenSnapshot, db::dbReadOnly);
    auto hidden = slot->OpenRecordset(sql::HiddenFolders(), db::dbOpenSnapshot, db::dbReadOnly);
    EXPECT_EQ(visible->RecordCount(), 2);
    EXPECT_EQ(hidden->RecordCount(), 1);
    EXPECT_EQ(hidden->Field(1).toString(), QStringLiteral("B"));
    auto master = slot->OpenRecordset(sql::MasterPassword(), db::dbOpenDynaset, db::dbReadOnly);
    EXPECT_EQ(master->Field(QStringLiteral("VAL1")).toString(),
              EncryptText(QStringLiteral("47251"), CipherKind::Master));
}

TEST_F(StatementsTest, StatusUpdatesTouchOnlyTheirKey) {
    AddRow(1, QStringLiteral("A"), QStringLiteral("/p/"), 0);
    AddRow(2, QStringLiteral("B"), QStringLiteral("/p/"), 0);
    EXPECT_EQ(sql::MarkHidden(2), QStringLiteral("update TBMAIN set STATUS = 1 where RKEY = 2"));
    slot->Execute(sql::MarkHidden(2));
    EXPECT_EQ(Column("select group_concat(STATUS) from TBMAIN"), QStringLiteral("0,1"));
    slot->Execute(sql::MarkVisible(2));
    slot->Execute(sql::MarkHidden(99));  // a key that is gone changes nothing
    EXPECT_EQ(Column("select group_concat(STATUS) from TBMAIN"), QStringLiteral("0,0"));
}

TEST_F(StatementsTest, NamesWithSingleQuotesAreCarried) {
    const QString name = QStringLiteral("Ann's 'best' photos");
    const QString parent = QStringLiteral("/home/o'neil/");
    AddRow(4, name, parent, 1);
    auto rs = slot->OpenRecordset(sql::FolderAt(name, parent));
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(slot->OpenRecordset(sql::FolderAt(name.toLower(), parent))->RecordCount(), 0);
    slot->Execute(sql::MarkVisibleRenamed(4, name + QStringLiteral("2")));
    EXPECT_EQ(Column("select FNAME || '|' || STATUS from TBMAIN"), name + QStringLiteral("2|0"));
}

TEST_F(StatementsTest, DeletesAndPasswordUpdate) {
    AddRow(1, QStringLiteral("A"), QStringLiteral("/p/"), 0);
    AddRow(2, QStringLiteral("B"), QStringLiteral("/p/"), 0);
    slot->Execute(sql::DeleteFolder(1));
    EXPECT_EQ(Column("select group_concat(RKEY) from TBMAIN"), QStringLiteral("2"));
    slot->Execute(sql::DeleteAllFolders());
    EXPECT_EQ(Column("select count(*) from TBMAIN"), QStringLiteral("0"));

    test::RunSql(database(), "insert into PSWB values (1, '1', '2', '3', '4', '5')");
    auto cards = slot->OpenRecordset(sql::AllCards());
    EXPECT_EQ(cards->FieldCount(), 6);
    EXPECT_EQ(cards->Field(5).toString(), QStringLiteral("5"));
    const QString stored = EncryptText(QStringLiteral("new one"), CipherKind::Master);
    slot->Execute(sql::SetMasterPassword(stored));
    EXPECT_EQ(Column("select VAL1 from REGB where ID1 = 101"), stored);
}

// A main window and a hide dialog of another process share the file: the
// reads land while the other process holds its transaction open, told by
// pipes, not by the clock.
TEST_F(StatementsTest, TwoProcessesShareTheFileWhileOneWritesInATransaction) {
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        DatabaseSlot mine;
        int status = 0;
        char go = 0;
        try {
            mine = db::Workspace::Default().OpenDatabase(database());
            db::Workspace::Default().BeginTrans();
            for (int key = 1; key <= 50; ++key) {
                mine->Execute(
                    QStringLiteral("insert into TBMAIN values (%1, 'F', '/p/', 0)").arg(key));
                if (key == 25) {
                    // Half written: the parent reads now, and again once all are.
                    if (::write(toParent[1], "h", 1) != 1 || ::read(toChild[0], &go, 1) != 1)
                        status = 2;
                }
            }
            if (::write(toParent[1], "a", 1) != 1 || ::read(toChild[0], &go, 1) != 1) status = 2;
            db::Workspace::Default().CommitTrans();
        } catch (...) {
            status = 1;
        }
        ::_exit(status);
    }
    ::close(toParent[1]);
    ::close(toChild[0]);
    int errors = 0;
    for (int round = 0; round < 2; ++round) {
        char told = 0;
        if (::read(toParent[0], &told, 1) != 1) {
            ADD_FAILURE() << "the writer ended early";
            break;
        }
        for (int i = 0; i < 20; ++i) {
            try {
                // The other's rows are not there until it commits.
                EXPECT_EQ(slot->OpenRecordset(sql::AllFolders(), db::dbOpenSnapshot, db::dbReadOnly)
                              ->RecordCount(),
                          0);
            } catch (const RuntimeError&) {
                ++errors;
            }
        }
        EXPECT_EQ(::write(toChild[1], "g", 1), 1);
    }
    // Closed before the wait: a writer still waiting for its go ends.
    ::close(toParent[0]);
    ::close(toChild[1]);
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(slot->OpenRecordset(sql::AllFolders(), db::dbOpenSnapshot)->RecordCount(), 50);
}

// A log left beside the file by a database that is gone (deleted after a
// crash) is never played into the fresh copy of the template.
TEST_F(StoreTest, FirstStartLeavesOutALogOfADatabaseThatIsGone) {
    ProvisionFolderStore(TestLocation());
    const QString left = home.Home() + QStringLiteral("/left-wal");
    {
        auto old = db::Workspace::Default().OpenDatabase(database());
        old->Execute(QStringLiteral("insert into TBMAIN values (7, 'Old', '/x/', 1)"));
        // What a crash leaves: the log holding the row.
        ASSERT_TRUE(QFile::copy(database() + QStringLiteral("-wal"), left));
    }
    QFile::remove(database());
    ASSERT_TRUE(QFile::rename(left, database() + QStringLiteral("-wal")));
    ProvisionFolderStore(TestLocation());
    EXPECT_EQ(test::QueryText(database(), "select count(*) from TBMAIN"), QStringLiteral("0"));
}

}  // namespace
}  // namespace bv
