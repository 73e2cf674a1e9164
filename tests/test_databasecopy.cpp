// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "platform/database.h"
#include "platform/databasecopy.h"
#include "platform/error.h"
#include "tests/support/files.h"
#include "tests/support/sqlitefile.h"
#include "tests/support/testhome.h"

namespace bv {
namespace {

using test::QueryText;
using test::RunSql;

class DatabaseCopyTest : public test::HomeTest {
protected:
    void SetUp() override {
        folder = home.MakeFolder(QStringLiteral("Data"));
        source = folder + QStringLiteral("/source.db");
        target = folder + QStringLiteral("/target.db");
        RunSql(source, "create table T (K integer); insert into T values (1), (2), (3);");
        RunSql(target, "create table T (K integer); insert into T values (9);");
        // Both in WAL mode, as the program leaves its stores.
        db::Workspace::Default().OpenDatabase(source)->Close();
        db::Workspace::Default().OpenDatabase(target)->Close();
    }
    void TearDown() override { db::SetBusyTimeout(db::kDefaultBusyTimeoutMs); }
    static QString Keys(const QString& path) {
        return QueryText(path, "select group_concat(K) from (select K from T order by K)");
    }
    QStringList Files() const {
        QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        files.sort();
        return files;
    }

    QString folder, source, target;
};

// With no connection open there is no log index beside the source: the copy
// reads it all the same and leaves nothing behind.
TEST_F(DatabaseCopyTest, ACopyOfAClosedStoreNeedsNothingBesideIt) {
    ASSERT_EQ(Files(), QStringList({QStringLiteral("source.db"), QStringLiteral("target.db")}));
    const QString copy = folder + QStringLiteral("/copy.prv");
    db::WriteDatabaseCopy(source, copy);
    EXPECT_EQ(Keys(copy), QStringLiteral("1,2,3"));
    EXPECT_EQ(test::ModeOf(copy), 0600);
    EXPECT_EQ(Files(), QStringList({QStringLiteral("copy.prv"), QStringLiteral("source.db"),
                                    QStringLiteral("target.db")}));
}

// Names are the user's: the engine's own syntax in one is only text.
TEST_F(DatabaseCopyTest, AnyNameCarriesACopyThereAndBack) {
    const QString odd = folder + QStringLiteral("/we?ird #1%20 'x'.prv");
    db::WriteDatabaseCopy(source, odd);
    EXPECT_EQ(Keys(odd), QStringLiteral("1,2,3"));
    db::ReplaceDatabaseContent(odd, target, {});
    EXPECT_EQ(Keys(target), QStringLiteral("1,2,3"));
    auto read = db::Workspace::Default().OpenDatabase(odd, db::OpenMode::ReadOnly);
    EXPECT_EQ(read->OpenRecordset(QStringLiteral("select count(*) from T"))->Field(0).toInt(), 3);
}

TEST_F(DatabaseCopyTest, AReplacementThatCannotBeMadeLeavesTheTargetAndNoTemporaryFile) {
    const auto refuse = [](db::Database&) { throw RuntimeError(1, QStringLiteral("no")); };
    EXPECT_THROW(db::ReplaceDatabaseContent(source, target, refuse), RuntimeError);

    db::SetBusyTimeout(50);
    {
        test::HeldWrite writer(target);
        EXPECT_THROW(db::ReplaceDatabaseContent(source, target, {}), RuntimeError);
    }
    const QString text = home.MakeFile(QStringLiteral("Data/text.prv"), QByteArray(5000, 'x'));
    EXPECT_THROW(db::ReplaceDatabaseContent(text, target, {}), RuntimeError);
    QFile::remove(text);

    EXPECT_EQ(Keys(target), QStringLiteral("9"));
    EXPECT_EQ(Files().filter(QRegularExpression(QStringLiteral("^\\."))), QStringList());
}

// A reader keeps its view while the content is replaced under it; a target
// the engine cannot read at all is replaced as a file.
TEST_F(DatabaseCopyTest, TheContentIsReplacedBesideAReaderAndOverADamagedFile) {
    {
        test::HeldRead reader(target);
        db::ReplaceDatabaseContent(source, target, {});
    }
    EXPECT_EQ(Keys(target), QStringLiteral("1,2,3"));
    EXPECT_EQ(QueryText(target, "pragma journal_mode"), QStringLiteral("wal"));

    for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(target + suffix);
    home.MakeFile(QStringLiteral("Data/target.db"), QByteArray(8192, 'z'));
    db::ReplaceDatabaseContent(source, target, {});
    EXPECT_EQ(Keys(target), QStringLiteral("1,2,3"));
    EXPECT_EQ(QueryText(target, "pragma journal_mode"), QStringLiteral("wal"));
    EXPECT_EQ(test::ModeOf(target), 0600);
}

}  // namespace
}  // namespace bv
