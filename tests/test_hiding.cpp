// SPDX-License-Identifier: GPL-3.0-or-later
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "hiding/layout.h"
#include "platform/database.h"
#include "platform/error.h"
#include "tests/hidingfixture.h"
#include "tests/support/childentry.h"
#include "tests/support/drive.h"
#include "tests/support/sqlitefile.h"

namespace bv {
namespace {

using test::HidingTest;
using test::InodeOf;
using test::ModeOf;
using test::ReadAll;

TEST(Layout, StampRunsTheNumbersTogetherWithoutLeadingZeros) {
    // The stamp joins year, month, day, hour, minute and second with no padding: 2026, 12, 7, 9,
    // 5, 3 gives "2026" "12" "7" "9" "5" "3", that is "2026127953".
    EXPECT_EQ(Stamp(QDateTime(QDate(2026, 12, 7), QTime(9, 5, 3))), QStringLiteral("2026127953"));
    // Single-digit fields stay one digit, so 2027, 1, 1, 0, 0, 0 gives "2027" "1" "1" "0" "0" "0",
    // that is "202711000".
    EXPECT_EQ(Stamp(QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0))), QStringLiteral("202711000"));
}

TEST_F(HidingTest, HoldingFoldersOfTheHomeDrive) {
    const QString data = home.Home() + QStringLiteral("/Work/Data");
    EXPECT_EQ(PrimaryHoldingFolder(data), Holding());
    EXPECT_EQ(AlternateHoldingFolder(data), Alternate());
    // The entry for a key is the holding folder plus "/Folder" and the key, so key 17 gives
    // "Folder17".
    EXPECT_EQ(HoldingEntry(Holding(), 17), Holding() + QStringLiteral("/Folder17"));
    // A relative path has no drive to hold it, so it throws instead of returning a folder.
    EXPECT_THROW(PrimaryHoldingFolder(QStringLiteral("Work/Data")), RuntimeError);
}

TEST_F(HidingTest, EnsureParentFolderCreatesMissingAncestorsOutermostFirst) {
    // None of A, A/B or A/B/C exists yet, so all three must be made, outermost first.
    const QString target = home.Home() + QStringLiteral("/A/B/C/Target");
    EnsureParentFolder(target);
    EXPECT_TRUE(QDir(home.Home() + QStringLiteral("/A/B/C")).exists());
    // Only the parent is made, not the target itself.
    EXPECT_FALSE(QDir(target).exists());
    EnsureParentFolder(home.Home() + QStringLiteral("/A/X"));  // parent exists: nothing to do
    // A file in the way stops the last step with an error.
    home.MakeFile(QStringLiteral("F"));
    // F is a regular file, so making F/G cannot succeed and the chain stops with RuntimeError.
    EXPECT_THROW(EnsureParentFolder(home.Home() + QStringLiteral("/F/G/H")), RuntimeError);
}

// A hidden folder is the user's folder itself, renamed: same inode, same
// contents, modes, links and times, and it comes back the same way.
TEST_F(HidingTest, HideThenUnhideMovesTheSameFolderAndBack) {
    const QString data = home.MakeFolder(QStringLiteral("Work/Data/inner"));
    const QString folder = home.Home() + QStringLiteral("/Work/Data");
    const QString file = home.MakeFile(QStringLiteral("Work/Data/inner/notes.txt"), "my notes");
    QFile::setPermissions(
        file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    QFile::link(QStringLiteral("inner/notes.txt"), folder + QStringLiteral("/link"));
    // The first time is the access time and the second the modification time; the modification
    // time is checked after the round trip.
    const timespec times[2] = {{1000000000, 0}, {1200000000, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0);
    // The inode is taken before the hide, so a later match shows the folder was renamed and not
    // copied.
    const ino_t inode = InodeOf(folder);

    Hide(folder, 3);
    EXPECT_TRUE(Succeeded());
    EXPECT_FALSE(Failed());
    EXPECT_FALSE(QFile::exists(folder));
    EXPECT_EQ(InodeOf(Entry(3)), inode);
    // A holding folder the hide makes is private to the owner, mode 0700.
    EXPECT_EQ(ModeOf(Holding()), 0700);
    // The .hidden list at the top of the drive names the holding folder, one line per name.
    EXPECT_EQ(ReadAll(home.Home() + QStringLiteral("/.hidden")), QByteArray("Backup6271395048\n"));

    const QString other = home.MakeFolder(QStringLiteral("Photos"));
    Hide(other, 9);
    EXPECT_TRUE(Succeeded());
    // A second hide into the same holding folder leaves the list unchanged, with no duplicate
    // line.
    EXPECT_EQ(ReadAll(home.Home() + QStringLiteral("/.hidden")), QByteArray("Backup6271395048\n"));

    Unhide(folder, 3);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(InodeOf(folder), inode);
    EXPECT_EQ(ReadAll(file), QByteArray("my notes"));
    // ReadOwner, WriteOwner and ReadGroup are 0400, 0200 and 0040, which add up to 0640.
    EXPECT_EQ(ModeOf(file), 0640);
    // The link was made relative ("inner/notes.txt"), so it still resolves to the file after the
    // move back.
    EXPECT_EQ(QFile::symLinkTarget(folder + QStringLiteral("/link")), file);
    struct stat st;
    ::stat(QFile::encodeName(file).constData(), &st);
    EXPECT_EQ(st.st_mtime, 1200000000);
    EXPECT_FALSE(QFile::exists(Entry(3)));
    EXPECT_TRUE(QFile::exists(Entry(9)));  // the holding folder stays, with the others
    // A successful hide or unhide shows no message box.
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(HidingTest, AMissingFolderIsNotHiddenAndNothingIsMade) {
    // A folder that does not exist gives neither success nor failure, and no holding folder is
    // made for it.
    Hide(home.Home() + QStringLiteral("/Gone"), 1);
    EXPECT_FALSE(Succeeded());
    EXPECT_FALSE(Failed());
    EXPECT_FALSE(QFile::exists(Holding()));
    EXPECT_TRUE(boxes.calls.empty());
    // An empty path is treated the same way and shows no box.
    Hide(QString(), 1);
    EXPECT_FALSE(Succeeded());
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(HidingTest, AnEmptyLeftoverEntryIsRemovedAndAFullOneSetAside) {
    MakePrivateFolder(Holding());
    // An empty Folder5 left over from before is removed, and the new folder takes its name.
    QDir().mkpath(Entry(5));
    const QString first = home.MakeFolder(QStringLiteral("First"));
    Hide(first, 5);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(QDir(Holding()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Folder5"});

    // Folder5 now holds First; hiding another folder under key 5 sets it aside.
    home.MakeFile(QStringLiteral("Backup6271395048/Folder5/keep.txt"), "keep");
    const QString second = home.MakeFolder(QStringLiteral("Second"));
    Hide(second, 5);
    EXPECT_TRUE(Succeeded());
    const QStringList entries = QDir(Holding()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(entries.size(), 2);
    // The set-aside copy keeps the name Folder5 with an underscore and digits after it.
    const QString aside =
        entries.filter(QRegularExpression(QStringLiteral("^Folder5_\\d+$"))).value(0);
    // The listing is printed when no set-aside name is found, to help diagnose the failure.
    ASSERT_FALSE(aside.isEmpty()) << entries.join(' ');
    EXPECT_EQ(ReadAll(Holding() + QLatin1Char('/') + aside + QStringLiteral("/keep.txt")), "keep");
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(HidingTest, UnhideRecreatesMissingAncestors) {
    const QString folder = home.MakeFolder(QStringLiteral("Old/Photos/2024"));
    Hide(folder, 4);
    // Removing Old also removes Photos, so the unhide must make both again before it can move 2024
    // back.
    QDir(home.Home() + QStringLiteral("/Old")).removeRecursively();
    Unhide(folder, 4);
    EXPECT_TRUE(Succeeded());
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(HidingTest, UnhideIntoATakenPlaceWarnsAndMovesNothing) {
    const QString folder = home.MakeFolder(QStringLiteral("Plans"));
    Hide(folder, 6);
    home.MakeFolder(QStringLiteral("Plans"));
    // A folder now stands at the original path, so the unhide counts as failed and the entry stays
    // where it is.
    Unhide(folder, 6);
    EXPECT_FALSE(Succeeded());
    EXPECT_TRUE(Failed());
    EXPECT_TRUE(QFile::exists(Entry(6)));
    EXPECT_EQ(OnlyBox().text,
              QStringLiteral(
                  "There are a same folder has existed, please rename it first: \r\n\r\n      ") +
                  folder +
                  QStringLiteral(
                      "\r\n\r\n or use the following menu to resume this hidden folder to a new "
                      "location. \r\n\r\n      Operate | Resume the Selected Folder"));
    EXPECT_EQ(OnlyBox().title, QStringLiteral("Warning"));

    // A file standing at the place is never replaced either.
    QDir(folder).removeRecursively();
    home.MakeFile(QStringLiteral("Plans"), "a file");
    // Boxes from the first unhide are cleared so that OnlyBox sees only this call's box.
    boxes.calls.clear();
    Unhide(folder, 6);
    EXPECT_TRUE(Failed());
    EXPECT_TRUE(QFile::exists(Entry(6)));
    // The file at the place keeps its content, which shows nothing was moved over it.
    EXPECT_EQ(ReadAll(folder), QByteArray("a file"));
    EXPECT_TRUE(OnlyBox().text.startsWith(QStringLiteral("Error: ")));
    EXPECT_TRUE(OnlyBox().text.endsWith(QStringLiteral(
        "\r\n\r\nThis folder cannot be unhidden now, \r\nplease reboot the computer and "
        "try again. \r\n\r\nIf the error continue, please use the menu \"Operate | "
        "Resume All Hidden Folder\".")));
}

TEST_F(HidingTest, UnhideLooksInTheAlternateHoldingFolderSecond) {
    const QString target = home.Home() + QStringLiteral("/Music");
    MakePrivateFolder(Holding());
    MakePrivateFolder(Alternate());
    home.MakeFile(QStringLiteral(
        "SystemInfomationsIpemVolume.{21EC2020-3AEA-1069-A2DD-08002B30309D}/Folder8/alt"));
    // Folder8 exists only in the alternate holding folder, so the unhide finds it there after
    // looking in the primary.
    Unhide(target, 8);
    EXPECT_TRUE(Succeeded());
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/alt")));

    // In both: the primary wins and the alternate stays.
    home.MakeFile(QStringLiteral("Backup6271395048/Folder11/primary"));
    home.MakeFile(QStringLiteral(
        "SystemInfomationsIpemVolume.{21EC2020-3AEA-1069-A2DD-08002B30309D}/Folder11/alt"));
    const QString both = home.Home() + QStringLiteral("/Both");
    Unhide(both, 11);
    EXPECT_TRUE(QFile::exists(both + QStringLiteral("/primary")));
    EXPECT_TRUE(QFile::exists(Alternate() + QStringLiteral("/Folder11/alt")));
}

TEST_F(HidingTest, AFolderOnAnotherDriveIsHeldThereAndNotFoundFromHere) {
    test::MountedDrive drive(home.Home() + QStringLiteral("/../stick"));
    // Mounting needs privileges the test may lack, so the test is skipped rather than failed.
    if (!drive.Mounted()) GTEST_SKIP() << "cannot mount a second drive here";
    const QString root = QDir::cleanPath(drive.Root());
    const QString data = root + QStringLiteral("/Data");
    QDir().mkpath(data);
    const ino_t inode = InodeOf(data);

    Hide(data, 7);
    EXPECT_TRUE(Succeeded());
    // The holding folder sits at the root of the folder's own drive, and the rename keeps the
    // inode.
    EXPECT_EQ(InodeOf(root + QStringLiteral("/Backup6271395048/Folder7")), inode);
    // The home drive's holding folder is never made for a folder that lives on another drive.
    EXPECT_FALSE(QFile::exists(Holding()));

    // Asked for on the home drive, key 7 is not there: nothing moves, nothing shows.
    Unhide(home.Home() + QStringLiteral("/Data"), 7);
    EXPECT_FALSE(Succeeded());
    EXPECT_FALSE(Failed());
    EXPECT_TRUE(boxes.calls.empty());

    // Asked for at its own path, the folder is found in its drive's holding folder and comes back
    // with the same inode.
    Unhide(data, 7);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(InodeOf(data), inode);
}

TEST_F(HidingTest, ADestinationThatAppearsDuringTheWaitIsNeverReplaced) {
    const QString folder = home.MakeFolder(QStringLiteral("Mine"));
    home.MakeFile(QStringLiteral("Mine/mine.txt"), "mine");
    // Something makes Folder12 while the hide lets pending events run before
    // the move (the holding folder is there already, so that is the first wait).
    MakePrivateFolder(Holding());
    // A zero-delay timer runs only when events are processed, that is, inside the hide's wait
    // before the move.
    QTimer::singleShot(0, [this] { QDir().mkpath(Entry(12)); });
    Hide(folder, 12);
    EXPECT_FALSE(Succeeded());
    EXPECT_TRUE(Failed());
    EXPECT_EQ(ReadAll(folder + QStringLiteral("/mine.txt")), "mine");
    // Folder12 stays empty: the user's folder was not moved into a place that already existed.
    EXPECT_TRUE(QDir(Entry(12)).isEmpty());
    // The failure text ends with " --- 43", the same ending the other hide failures show.
    EXPECT_TRUE(OnlyBox().text.endsWith(QStringLiteral(" --- 43")));
    EXPECT_EQ(OnlyBox().icon, MsgIcon::Critical);
    EXPECT_EQ(OnlyBox().title, ApplicationTitle());
}

}  // namespace
}  // namespace bv
