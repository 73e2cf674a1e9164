// SPDX-License-Identifier: GPL-3.0-or-later
#include <sqlite3.h>
#include <sys/stat.h>
#include <QFile>
#include <optional>
#include <ostream>
#include <string>

#include "platform/database.h"
#include "platform/error.h"
#include "tests/support/files.h"
#include "tests/support/sqlitefile.h"
#include "tests/support/testhome.h"

namespace bv {
namespace {

using db::dbOpenDynaset;
using db::dbOpenSnapshot;
using db::dbReadOnly;

class DatabaseTest : public test::HomeTest {
protected:
    void SetUp() override {
        path = home.MakeFolder(QStringLiteral("Data")) + QStringLiteral("/t.db");
        test::RunSql(path,
                     "create table T (K integer, NAME text, N smallint);"
                     "insert into T values (1, 'one', 0), (2, 'two', 1), (3, 'three', 0);");
    }
    void TearDown() override { db::SetBusyTimeout(db::kDefaultBusyTimeoutMs); }
    int Count(const char* where = "") {
        return test::QueryText(path, (QByteArray("select count(*) from T ") + where).constData())
            .toInt();
    }
    db::Workspace& ws = db::Workspace::Default();
    QString path;
};

TEST_F(DatabaseTest, SnapshotWalksEveryRowByNameAndPosition) {
    auto database = ws.OpenDatabase(path);
    auto rs =
        database->OpenRecordset(QStringLiteral("select * from T"), dbOpenSnapshot, dbReadOnly);
    ASSERT_EQ(rs->RecordCount(), 3);
    QStringList names;
    for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext())
        names << rs->Field(QStringLiteral("name")).toString();
    EXPECT_EQ(names, QStringList({"one", "two", "three"}));
    rs->MoveLast();
    EXPECT_EQ(rs->Field(0).toInt(), 3);
    EXPECT_EQ(rs->Field(2).toInt(), 0);
    EXPECT_THROW(rs->Edit(), RuntimeError);
    EXPECT_THROW(rs->AddNew(), RuntimeError);
    EXPECT_THROW(rs->Field(QStringLiteral("NOPE")), RuntimeError);
    rs->MoveNext();
    EXPECT_TRUE(rs->AtEOF());
    EXPECT_THROW(rs->Field(0), RuntimeError);
}

TEST_F(DatabaseTest, EmptySetHasNoRecords) {
    auto database = ws.OpenDatabase(path);
    auto rs = database->OpenRecordset(QStringLiteral("select * from T where K > 9"), dbOpenDynaset);
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_TRUE(rs->AtEOF());
}

TEST_F(DatabaseTest, DynasetEditsAndAddsRowsInPlace) {
    auto database = ws.OpenDatabase(path);
    auto rs = database->OpenRecordset(QStringLiteral("SELECT K,NAME FROM T order by K desc"));
    rs->MoveFirst();
    rs->Edit();
    rs->SetField(1, QStringLiteral("THREE"));
    rs->Update();
    rs->AddNew();
    rs->SetField(QStringLiteral("K"), 9);
    rs->SetField(QStringLiteral("NAME"), QStringLiteral("it's"));
    rs->Update();
    EXPECT_EQ(rs->RecordCount(), 4);
    EXPECT_EQ(test::QueryText(path, "select NAME from T where K = 3"), QStringLiteral("THREE"));
    EXPECT_EQ(test::QueryText(path, "select NAME from T where K = 9"), QStringLiteral("it's"));
    EXPECT_EQ(test::QueryText(path, "select N is null from T where K = 9"), QStringLiteral("1"));
    rs->Requery();
    EXPECT_EQ(rs->RecordCount(), 4);
    EXPECT_EQ(rs->Field(0).toInt(), 9);
}

TEST_F(DatabaseTest, ExecuteAcceptsJetDeleteForm) {
    auto database = ws.OpenDatabase(path);
    database->Execute(QStringLiteral("delete * from T where K = 2"));
    EXPECT_EQ(Count(), 2);
    database->Execute(QStringLiteral("DELETE * FROM T"));
    EXPECT_EQ(Count(), 0);
}

TEST_F(DatabaseTest, WorkspaceTransactionCommitsOrRollsBackTheWrites) {
    auto database = ws.OpenDatabase(path);
    for (bool commit : {false, true}) {
        ws.BeginTrans();
        auto rs = database->OpenRecordset(QStringLiteral("select * from T"));
        rs->AddNew();
        rs->SetField(QStringLiteral("K"), 7);
        rs->Update();
        database->Execute(QStringLiteral("update T set N = 5 where K = 1"));
        commit ? ws.CommitTrans() : ws.Rollback();
        EXPECT_EQ(Count("where K = 7"), commit ? 1 : 0);
        EXPECT_EQ(Count("where N = 5"), commit ? 1 : 0);
    }
}

TEST_F(DatabaseTest, AReadingConnectionNeverBlocksAnothersCommit) {
    db::SetBusyTimeout(0);
    auto reader = ws.OpenDatabase(path);
    auto writer = ws.OpenDatabase(path);
    auto rs = reader->OpenRecordset(QStringLiteral("select * from T"), dbOpenDynaset, dbReadOnly);
    // Another program reading the file holds a read transaction throughout.
    test::HeldRead browser(path);
    ws.BeginTrans();
    writer->Execute(QStringLiteral("insert into T values (4, 'four', 0)"));
    // The reader reads on while the writer's transaction is open...
    auto again =
        reader->OpenRecordset(QStringLiteral("select * from T"), dbOpenSnapshot, dbReadOnly);
    EXPECT_EQ(again->RecordCount(), 3);
    // ...and neither it nor the other program holds anything that stops the
    // commit, even with no wait allowed.
    EXPECT_NO_THROW(ws.CommitTrans());
    rs->Requery();
    EXPECT_EQ(rs->RecordCount(), 4);
    browser.Release();
    EXPECT_EQ(Count(), 4);
}

// A refused commit must not leave the connection inside the transaction:
// every later write would go into it and vanish at the close. The engine
// refuses a commit when a check deferred to it fails (and keeps the
// transaction open), and on a full disk (the file on a small drive of its
// own, filled before the commit; mounting it needs root).
struct RefusalCase {
    const char* name;
    bool fullDisk;
    int code;  // the engine's
    const char* description;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedCommitTest : public DatabaseTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedCommitTest, ARefusedCommitLeavesLaterWritesToStand) {
    const RefusalCase& c = GetParam();
    std::optional<test::FillableDrive> drive;
    if (c.fullDisk) {
        drive.emplace(path);
        if (!drive->Mounted()) GTEST_SKIP() << "cannot mount a small drive to fill (needs root)";
    } else {
        test::RunSql(path,
                     "create table P (ID integer primary key);"
                     "create table C (P integer references P (ID) deferrable initially deferred);");
    }
    auto database = ws.OpenDatabase(path);
    if (!c.fullDisk) database->Execute(QStringLiteral("pragma foreign_keys = on"));
    ws.BeginTrans();
    database->Execute(QStringLiteral("insert into T values (8, 'refused', 0)"));
    if (c.fullDisk)
        ASSERT_TRUE(drive->Fill());
    else
        database->Execute(QStringLiteral("insert into C values (99)"));  // no such parent
    try {
        ws.CommitTrans();
        FAIL() << "committed";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kErrDatabase + c.code);
        EXPECT_EQ(e.Description(), QString::fromLatin1(c.description));
    }
    EXPECT_FALSE(ws.InTransaction());
    if (drive) drive->Empty();
    database->Execute(QStringLiteral("insert into T values (9, 'kept', 0)"));
    database->Close();
    database = ws.OpenDatabase(path);
    EXPECT_EQ(Count("where K = 9"), 1);
    EXPECT_EQ(Count("where K = 8"), 0);
}

INSTANTIATE_TEST_SUITE_P(Causes, RefusedCommitTest,
                         ::testing::Values(RefusalCase{"DeferredCheck", false, SQLITE_CONSTRAINT,
                                                       "FOREIGN KEY constraint failed"},
                                           RefusalCase{"FullDisk", true, SQLITE_FULL,
                                                       "database or disk is full"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Writes a closed connection dropped are never reported committed; a
// rollback has nothing to say about them.
TEST_F(DatabaseTest, ACommitAfterAWritingConnectionClosedFails) {
    for (bool commit : {true, false}) {
        auto database = ws.OpenDatabase(path);
        ws.BeginTrans();
        database->Execute(QStringLiteral("insert into T values (8, 'lost', 0)"));
        database->Close();
        if (!commit) {
            EXPECT_NO_THROW(ws.Rollback());
        } else {
            try {
                ws.CommitTrans();
                ADD_FAILURE() << "lost writes reported committed";
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.Number(), db::kErrChangesLost);
            }
        }
        EXPECT_EQ(Count("where K = 8"), 0);
    }
    // The next transaction starts clean.
    auto database = ws.OpenDatabase(path);
    ws.BeginTrans();
    database->Execute(QStringLiteral("insert into T values (9, 'kept', 0)"));
    EXPECT_NO_THROW(ws.CommitTrans());
    EXPECT_EQ(Count("where K = 9"), 1);
}

// The log beside the database holds the latest rows until they reach the
// file: it is as private as the program's database, whatever the umask, and
// even beside a database left open to others.
TEST_F(DatabaseTest, KeepsAWriteAheadLogPrivateToTheUser) {
    struct Umask {
        mode_t saved = ::umask(0);
        ~Umask() { ::umask(saved); }
    } openUmask;
    const QByteArray native = QFile::encodeName(path);
    for (const mode_t mode : {0600, 0644}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(native.constData(), mode), 0);
        auto database = ws.OpenDatabase(path);
        database->Execute(QStringLiteral("insert into T values (4, 'four', 0)"));
        EXPECT_EQ(test::QueryText(path, "pragma journal_mode"), QStringLiteral("wal"));
        EXPECT_EQ(test::ModeOf(path + QStringLiteral("-wal")), 0600);
        EXPECT_EQ(test::ModeOf(path + QStringLiteral("-shm")), 0600);
        EXPECT_EQ(test::ModeOf(path), int(mode));
        // The last connection to close takes the log into the file.
        database->Close();
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
        EXPECT_EQ(Count("where K = 4"), 1);
        database = ws.OpenDatabase(path);
        database->Execute(QStringLiteral("delete from T where K = 4"));
    }
}

TEST_F(DatabaseTest, AFileThatIsNotADatabaseIsRefusedAndLeftUntouched) {
    const QByteArray content = "These are my notes, not a database.\n";
    const QString notes = home.MakeFile(QStringLiteral("notes.db"), content);
    EXPECT_THROW(ws.OpenDatabase(notes), RuntimeError);
    QFile f(notes);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), content);
    EXPECT_THROW(ws.OpenDatabase(home.Home() + QStringLiteral("/missing.db")), RuntimeError);
    EXPECT_FALSE(QFile::exists(home.Home() + QStringLiteral("/missing.db")));
}

TEST_F(DatabaseTest, AClosedConnectionFailsCleanly) {
    auto database = ws.OpenDatabase(path);
    database->Close();
    EXPECT_FALSE(database->IsOpen());
    EXPECT_THROW(database->Execute(QStringLiteral("delete from T")), RuntimeError);
    EXPECT_EQ(Count(), 3);
}

}  // namespace
}  // namespace bv
