// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "platform/error.h"
#include "platform/filesystem.h"
#include "tests/support/files.h"
#include "tests/support/testhome.h"

namespace bv {
namespace {

using test::HomeTest;

using test::ReadAll;

TEST_F(HomeTest, CopyWithoutOverwriteNeverTouchesAnExistingFile) {
    const QString from = home.MakeFile(QStringLiteral("a"), "new");
    const QString to = home.MakeFile(QStringLiteral("b"), "old");
    EXPECT_THROW(fs::CopyFile(from, to, false), RuntimeError);
    EXPECT_EQ(ReadAll(to), QByteArray("old"));
    fs::CopyFile(from, to, true);
    EXPECT_EQ(ReadAll(to), QByteArray("new"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(home.Home()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_THROW(fs::CopyFile(home.Home() + QStringLiteral("/none"), to, true), RuntimeError);
    EXPECT_EQ(ReadAll(to), QByteArray("new"));
}

TEST_F(HomeTest, MarkingKeepsTheOtherLinesOfTheHiddenList) {
    home.MakeFile(QStringLiteral("Docs/.hidden"), "alpha\nbeta\n");
    const QString folder = home.MakeFolder(QStringLiteral("Docs/Secret"));
    fs::MarkHidden(folder);
    fs::MarkHidden(folder + QStringLiteral("/"));
    EXPECT_EQ(ReadAll(home.Home() + QStringLiteral("/Docs/.hidden")),
              QByteArray("alpha\nbeta\nSecret\n"));
    fs::UnmarkHidden(folder);
    EXPECT_EQ(ReadAll(home.Home() + QStringLiteral("/Docs/.hidden")), QByteArray("alpha\nbeta\n"));
}

TEST_F(HomeTest, FolderQueriesAnswerWithoutRaising) {
    const QString folder = home.MakeFolder(QStringLiteral("F/sub"));
    home.MakeFile(QStringLiteral("F/.dotfile"));
    home.MakeFile(QStringLiteral("F/plain"));
    EXPECT_TRUE(fs::FolderExists(home.Home() + QStringLiteral("/F/")));
    EXPECT_FALSE(fs::FolderExists(home.Home() + QStringLiteral("/F/plain")));
    EXPECT_FALSE(fs::FolderExists(QString()));
    EXPECT_TRUE(fs::FileExists(home.Home() + QStringLiteral("/F/plain")));
    EXPECT_FALSE(fs::FileExists(folder));
    const fs::FolderCounts counts = fs::GetFolder(home.Home() + QStringLiteral("/F"));
    EXPECT_EQ(counts.files, 2);
    EXPECT_EQ(counts.subFolders, 1);
    EXPECT_THROW(fs::GetFolder(home.Home() + QStringLiteral("/none")), RuntimeError);
    EXPECT_THROW(fs::CreateFolder(folder), RuntimeError);
    EXPECT_THROW(fs::CreateFolder(home.Home() + QStringLiteral("/x/y")), RuntimeError);
}

TEST_F(HomeTest, MoveNeverReplacesAnEmptyDestination) {
    const QString from = home.MakeFolder(QStringLiteral("From"));
    home.MakeFile(QStringLiteral("From/keep"));
    const QString to = home.MakeFolder(QStringLiteral("To"));
    try {
        fs::MoveFolder(from, to);
        FAIL() << "moved over an existing folder";
    } catch (const RuntimeError& e) {
        EXPECT_NE(e.Number(), kErrAccessDenied);
        EXPECT_FALSE(e.Description().isEmpty());
    }
    EXPECT_TRUE(QFile::exists(from + QStringLiteral("/keep")));
    EXPECT_TRUE(fs::FolderExists(to));
}

// The in-use warning answers a refused move only: any other failure carries
// the system's own text under a number of its own.
TEST(SystemError, CarriesTheSystemsTextAndNeverTheInUseNumber) {
    struct Case {
        int errnum;
        int number;
    };
    for (const Case& c :
         {Case{EACCES, kErrPathFileAccess}, Case{EPERM, kErrPathFileAccess},
          Case{EBUSY, 1000 + EBUSY}, Case{ETXTBSY, 1000 + ETXTBSY}, Case{ENOENT, kErrPathNotFound},
          Case{ENOTDIR, kErrPathNotFound}, Case{EEXIST, kErrFileExists},
          Case{ENOTEMPTY, kErrFileExists}, Case{EROFS, 1000 + EROFS}}) {
        try {
            ThrowSystemError(c.errnum);
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), c.number) << std::strerror(c.errnum);
            EXPECT_EQ(e.Description(), QString::fromLocal8Bit(std::strerror(c.errnum)));
        }
    }
}

TEST_F(HomeTest, DeleteFolderRemovesOnlyAnEmptyFolder) {
    const QString full = home.MakeFolder(QStringLiteral("Full"));
    home.MakeFile(QStringLiteral("Full/f"));
    EXPECT_THROW(fs::DeleteFolder(full), RuntimeError);
    EXPECT_TRUE(QFile::exists(full + QStringLiteral("/f")));
    const QString empty = home.MakeFolder(QStringLiteral("Empty"));
    fs::DeleteFolder(empty);
    EXPECT_FALSE(fs::FolderExists(empty));
}

}  // namespace
}  // namespace bv
