// SPDX-License-Identifier: GPL-3.0-or-later
// Holding folders on drives that other users share: a top folder or a holding
// folder that another user could rearrange is refused before anything is
// written or moved, and the .hidden list is never written through a link or
// into another user's file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDirIterator>
#include <QFileInfo>

#include "hiding/holdingcheck.h"
#include "hiding/journal.h"
#include "platform/filesystem.h"
#include "tests/hidingfixture.h"
#include "tests/support/childentry.h"
#include "tests/support/drive.h"

namespace bv {
namespace {

using test::HidingTest;
using test::InodeOf;
using test::ModeOf;
using test::ReadAll;

const bool kAsRoot = ::geteuid() == 0;
constexpr char kNoRootReason[] = "only root can give a folder to another user here";

bool GiveToAnotherUser(const QString& path) {
    return ::lchown(QFile::encodeName(path).constData(), test::kNobody, test::kNobody) == 0;
}

// A file with its folders made as needed.
void WriteFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(content);
}

// Every entry below a folder (links followed) with the content of its files:
// what must be the same after a refused step.
QStringList Snapshot(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries << path.mid(folder.size()) + QLatin1Char('=') +
                       QString::fromUtf8(QFileInfo(path).isFile() ? ReadAll(path) : "<dir>");
    }
    entries.sort();
    return entries;
}

QString TopRefusal(const QString& top) {
    return QStringLiteral(
               "The top folder of this drive is writable by other users and has no sticky bit, "
               "so hidden folders cannot be kept there safely: ") +
           top;
}

QString HoldingRefusal(const char* why, const QString& holding) {
    return QStringLiteral("The holding folder is not safe to use (") + QLatin1String(why) +
           QStringLiteral("): ") + holding;
}

// What stands under the holding folder's name before the step.
enum class Place {
    Missing,
    Private,            // the user's own, 0700: the one a hide makes
    OfAnotherUser,      // 0700, owned by another user, their file inside
    LinkToOtherFolder,  // a symbolic link to a folder beside it, with a file inside
    OpenToOthers,       // the user's own but 0755, a file inside
    File,
};

const char* NameOf(Place place) {
    switch (place) {
        case Place::Missing:
            return "Missing";
        case Place::Private:
            return "Private";
        case Place::OfAnotherUser:
            return "OfAnotherUser";
        case Place::LinkToOtherFolder:
            return "LinkToOtherFolder";
        case Place::OpenToOthers:
            return "OpenToOthers";
        case Place::File:
            return "File";
    }
    return "";
}

void PrintTo(Place place, std::ostream* os) {
    *os << NameOf(place);
}

// The top of a drive, with another user's folder beside the holding folder.
class SharedTopTest : public HidingTest {
protected:
    QString Theirs(const QString& top) const { return top + QStringLiteral("/Theirs"); }

    // Sets up the place; false when this needs root and the test is not root.
    // `entry` puts a Folder<key> (with a file) inside whatever stands there.
    bool MakePlace(const QString& top, Place place, int entry = 0) const {
        const QString holding = top + QStringLiteral("/Backup6271395048");
        const QString theirs = Theirs(top);
        QDir().mkpath(theirs);
        WriteFile(theirs + QStringLiteral("/their.txt"), "theirs");
        const QString inside = place == Place::LinkToOtherFolder ? theirs : holding;
        switch (place) {
            case Place::Missing:
                return true;
            case Place::File:
                WriteFile(holding, "a file");
                return true;
            case Place::LinkToOtherFolder:
                QFile::link(theirs, holding);
                break;
            case Place::Private:
            case Place::OfAnotherUser:
                MakePrivateFolder(holding);
                break;
            case Place::OpenToOthers:
                MakePrivateFolder(holding);
                ::chmod(QFile::encodeName(holding).constData(), 0755);
                break;
        }
        if (entry != 0)
            WriteFile(inside + QStringLiteral("/Folder") + QString::number(entry) +
                          QStringLiteral("/their.txt"),
                      "theirs");
        if (place == Place::OfAnotherUser) {
            if (!kAsRoot) return false;
            WriteFile(holding + QStringLiteral("/their.txt"), "theirs");
            QDirIterator it(holding, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                if (!GiveToAnotherUser(it.next())) return false;
            if (!GiveToAnotherUser(holding)) return false;
        }
        return true;
    }
};

struct HideCase {
    const char* name;
    const char* tmpfsOptions;  // a tmpfs mounted for the test; nullptr: the home drive
    int homeMode;              // the home's mode when the home is the drive
    Place holding;
    bool topRefused;
    const char* holdingRefused;  // why the holding folder is refused, when it is
};

void PrintTo(const HideCase& c, std::ostream* os) {
    *os << c.name;
}

class HideOnSharedTopTest : public SharedTopTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(HideOnSharedTopTest, RefusesWhatOthersCouldRearrangeAndMovesNothing) {
    const HideCase& c = GetParam();
    std::unique_ptr<test::MountedDrive> drive;
    QString top = home.Home();
    if (c.tmpfsOptions) {
        drive = std::make_unique<test::MountedDrive>(
            home.Home() + QStringLiteral("/../shared"),
            (QByteArray("size=16m,") + c.tmpfsOptions).constData());
        if (!drive->Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
        top = QFileInfo(drive->Root()).canonicalFilePath();
    } else {
        ASSERT_EQ(::chmod(QFile::encodeName(top).constData(), mode_t(c.homeMode)), 0);
    }
    if (!MakePlace(top, c.holding)) GTEST_SKIP() << kNoRootReason;
    const QString holding = top + QStringLiteral("/Backup6271395048");
    const QString mine = top + QStringLiteral("/Mine");
    WriteFile(mine + QStringLiteral("/mine.txt"), "mine");
    const ino_t inode = InodeOf(mine);
    const QStringList theirsBefore = Snapshot(Theirs(top));
    const QStringList holdingBefore = Snapshot(holding);
    const QString linkBefore = QFile::symLinkTarget(holding);

    Hide(mine, 3);
    if (!c.topRefused && !c.holdingRefused) {
        EXPECT_TRUE(Succeeded());
        EXPECT_TRUE(boxes.calls.empty());
        EXPECT_EQ(InodeOf(holding + QStringLiteral("/Folder3")), inode);
        EXPECT_EQ(ModeOf(holding), 0700);
        EXPECT_EQ(ReadAll(top + QStringLiteral("/.hidden")), "Backup6271395048\n");
        return;
    }
    EXPECT_FALSE(Succeeded());
    EXPECT_TRUE(Failed());
    EXPECT_EQ(InodeOf(mine), inode);
    EXPECT_EQ(ReadAll(mine + QStringLiteral("/mine.txt")), "mine");
    EXPECT_EQ(Snapshot(Theirs(top)), theirsBefore);
    EXPECT_EQ(Snapshot(holding), holdingBefore);
    EXPECT_EQ(QFile::symLinkTarget(holding), linkBefore);
    EXPECT_EQ(QFile::exists(holding), c.holding != Place::Missing);
    EXPECT_FALSE(QFile::exists(top + QStringLiteral("/.hidden")));
    const QString why = c.topRefused ? TopRefusal(top) : HoldingRefusal(c.holdingRefused, holding);
    EXPECT_EQ(OnlyBox().text, why + QStringLiteral(" --- 43"));
    EXPECT_EQ(OnlyBox().icon, MsgIcon::Critical);
    EXPECT_EQ(OnlyBox().title, ApplicationTitle());
}

INSTANTIATE_TEST_SUITE_P(
    Tops, HideOnSharedTopTest,
    ::testing::Values(
        HideCase{"OpenTopWithoutStickyBit", "mode=0777", 0, Place::Missing, true, nullptr},
        HideCase{"OpenTopWithoutStickyBitAndAPrivateHoldingFolder", "mode=0777", 0, Place::Private,
                 true, nullptr},
        HideCase{"TopWritableByAnotherGroup", "mode=0775,gid=65534", 0, Place::Missing, true,
                 nullptr},
        HideCase{"StickyTopGetsAPrivateHoldingFolder", "mode=1777", 0, Place::Missing, false,
                 nullptr},
        HideCase{"StickyTopWithAPrivateHoldingFolder", "mode=1777", 0, Place::Private, false,
                 nullptr},
        HideCase{"StickyTopHoldingFolderOfAnotherUser", "mode=1777", 0, Place::OfAnotherUser, false,
                 "it is owned by another user"},
        HideCase{"StickyTopHoldingFolderIsALink", "mode=1777", 0, Place::LinkToOtherFolder, false,
                 "it is a symbolic link"},
        HideCase{"StickyTopHoldingFolderOpenToOthers", "mode=1777", 0, Place::OpenToOthers, false,
                 "it is open to other users"},
        HideCase{"StickyTopHoldingFolderIsAFile", "mode=1777", 0, Place::File, false,
                 "it is not a folder"},
        HideCase{"HomeOpenToAll", nullptr, 0777, Place::Missing, true, nullptr},
        HideCase{"HomeOpenToAllWithStickyBit", nullptr, 01777, Place::Missing, false, nullptr},
        HideCase{"HomeHoldingFolderIsALink", nullptr, 0755, Place::LinkToOtherFolder, false,
                 "it is a symbolic link"},
        HideCase{"HomeHoldingFolderOfAnotherUser", nullptr, 0755, Place::OfAnotherUser, false,
                 "it is owned by another user"},
        HideCase{"HomeHoldingFolderOpenToOthers", nullptr, 0755, Place::OpenToOthers, false,
                 "it is open to other users"}),
    [](const auto& info) { return std::string(info.param.name); });

// A link planted under the holding folder's name must not bring another
// user's folder into the user's place, nor may a holding folder that is not
// the user's own private one give anything out.
class UnhideFromUnsafeHoldingTest : public SharedTopTest,
                                    public ::testing::WithParamInterface<Place> {};

TEST_P(UnhideFromUnsafeHoldingTest, RefusesAndMovesNothing) {
    const QString top = home.Home();
    if (!MakePlace(top, GetParam(), 5)) GTEST_SKIP() << kNoRootReason;
    const QString holding = Holding();
    const QStringList theirsBefore = Snapshot(Theirs(top));
    const QStringList holdingBefore = Snapshot(holding);
    const QString target = home.Home() + QStringLiteral("/Documents/Mine");

    Unhide(target, 5);
    EXPECT_FALSE(Succeeded());
    EXPECT_TRUE(Failed());
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(Snapshot(Theirs(top)), theirsBefore);
    EXPECT_EQ(Snapshot(holding), holdingBefore);
    const char* why = GetParam() == Place::LinkToOtherFolder ? "it is a symbolic link"
                      : GetParam() == Place::OfAnotherUser   ? "it is owned by another user"
                                                             : "it is open to other users";
    EXPECT_EQ(OnlyBox().text, UnhideFailure(HoldingRefusal(why, holding)));
    EXPECT_EQ(OnlyBox().title, QStringLiteral("Warning"));
    EXPECT_EQ(OnlyBox().icon, MsgIcon::Exclamation);
}

INSTANTIATE_TEST_SUITE_P(Holdings, UnhideFromUnsafeHoldingTest,
                         ::testing::Values(Place::LinkToOtherFolder, Place::OfAnotherUser,
                                           Place::OpenToOthers),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

// The .hidden list at the top of the drive: rewritten whole through a new file
// renamed into place, its other lines and its mode kept, nothing left beside it.
TEST_F(HidingTest, TheHiddenListKeepsItsLinesAndModeAndLeavesNoTemporaryFile) {
    const QString list = home.MakeFile(QStringLiteral(".hidden"), "Music\nPhotos");
    ::chmod(QFile::encodeName(list).constData(), 0640);
    const ino_t before = InodeOf(list);
    Hide(home.MakeFolder(QStringLiteral("Mine")), 1);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(ReadAll(list), "Music\nPhotos\nBackup6271395048\n");
    EXPECT_EQ(ModeOf(list), 0640);
    EXPECT_NE(InodeOf(list), before);  // a new file, not the old one rewritten in place
    EXPECT_EQ(QDir(home.Home()).entryList({QStringLiteral(".hidden*")}, QDir::Files | QDir::Hidden),
              QStringList{".hidden"});

    fs::UnmarkHidden(Holding());
    EXPECT_EQ(ReadAll(list), "Music\nPhotos\n");
    EXPECT_EQ(ModeOf(list), 0640);
}

// A .hidden that is a link or another user's file is left alone: the hide goes
// on unmarked, and neither the file nor what a link points to is written.
enum class List { LinkToAFile, LinkToNothing, FileOfAnotherUser, Pipe };

const char* NameOf(List list) {
    switch (list) {
        case List::LinkToAFile:
            return "LinkToAFile";
        case List::LinkToNothing:
            return "LinkToNothing";
        case List::FileOfAnotherUser:
            return "FileOfAnotherUser";
        case List::Pipe:
            return "Pipe";
    }
    return "";
}

void PrintTo(List list, std::ostream* os) {
    *os << NameOf(list);
}

class UnsafeHiddenListTest : public HidingTest, public ::testing::WithParamInterface<List> {};

TEST_P(UnsafeHiddenListTest, IsLeftAloneAndTheHideGoesOn) {
    const QString list = home.Home() + QStringLiteral("/.hidden");
    const QString theirs = home.MakeFile(QStringLiteral("their-list"), "theirs\n");
    const QString nowhere = home.Home() + QStringLiteral("/nowhere");
    switch (GetParam()) {
        case List::LinkToAFile:
            QFile::link(theirs, list);
            break;
        case List::LinkToNothing:
            QFile::link(nowhere, list);
            break;
        case List::FileOfAnotherUser:
            if (!kAsRoot) GTEST_SKIP() << kNoRootReason;
            home.MakeFile(QStringLiteral(".hidden"), "theirs\n");
            ASSERT_TRUE(GiveToAnotherUser(list));
            break;
        case List::Pipe:
            ASSERT_EQ(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
            break;
    }
    const QString linkBefore = QFile::symLinkTarget(list);
    const ino_t inode = InodeOf(list);

    const QString mine = home.MakeFolder(QStringLiteral("Mine"));
    Hide(mine, 4);
    EXPECT_TRUE(Succeeded());
    EXPECT_TRUE(QFileInfo(Entry(4)).isDir());
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(InodeOf(list), inode);
    EXPECT_EQ(QFile::symLinkTarget(list), linkBefore);
    EXPECT_EQ(ReadAll(theirs), "theirs\n");
    EXPECT_FALSE(QFile::exists(nowhere));
    if (GetParam() == List::FileOfAnotherUser) {
        EXPECT_EQ(ReadAll(list), "theirs\n");
    }
    EXPECT_EQ(QDir(home.Home())
                  .entryList({QStringLiteral(".hidden.*")},
                             QDir::AllEntries | QDir::Hidden | QDir::System),
              QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Lists, UnsafeHiddenListTest,
                         ::testing::Values(List::LinkToAFile, List::LinkToNothing,
                                           List::FileOfAnotherUser, List::Pipe),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

// A file opened inside the folder in the instant between the in-use check and
// the move: the hide looks again once the folder is in its entry and puts it
// back with the in-use warning, unless its place was taken meanwhile, when it
// stays hidden as the rename left it.
TEST_F(HidingTest, AFileOpenedJustAfterTheCheckPutsTheFolderBack) {
    struct ClearHook {
        ~ClearHook() { SetAfterHideMoveHook({}); }
    } clearHook;
    for (const bool placeTaken : {false, true}) {
        SCOPED_TRACE(placeTaken ? "place taken meanwhile" : "place free");
        boxes.calls.clear();
        const QString folder =
            home.MakeFolder(placeTaken ? QStringLiteral("Taken") : QStringLiteral("Busy"));
        home.MakeFile(QFileInfo(folder).fileName() + QStringLiteral("/open.txt"), "open");
        const ino_t inode = InodeOf(folder);
        int fd = -1;
        QString seen;
        SetAfterHideMoveHook([&](const QString& entry) {
            seen = entry;
            fd = ::open(QFile::encodeName(entry + QStringLiteral("/open.txt")).constData(),
                        O_RDONLY | O_CLOEXEC);
            if (placeTaken) QDir().mkpath(folder);
        });
        Hide(folder, 2);
        SetAfterHideMoveHook({});
        ASSERT_GE(fd, 0);
        ::close(fd);
        EXPECT_EQ(seen, Entry(2));
        if (!placeTaken) {
            EXPECT_FALSE(Succeeded());
            EXPECT_TRUE(Failed());
            EXPECT_EQ(InodeOf(folder), inode);
            EXPECT_FALSE(QFile::exists(Entry(2)));
            // Its line went back with it: the journal names no entry it lacks.
            EXPECT_EQ(journal::Read(Holding()).count(QStringLiteral("Folder2")), 0u);
            EXPECT_EQ(OnlyBox().text, InUseWarningHeldByThis(folder));
            EXPECT_EQ(OnlyBox().title, QStringLiteral("Warning"));
            EXPECT_EQ(OnlyBox().icon, MsgIcon::Exclamation);
            // Once nothing holds it, it hides.
            Hide(folder, 2);
            EXPECT_TRUE(Succeeded());
            EXPECT_EQ(InodeOf(Entry(2)), inode);
            QDir().rename(Entry(2), folder + QStringLiteral("-done"));
        } else {
            EXPECT_TRUE(Succeeded());
            EXPECT_FALSE(Failed());
            EXPECT_EQ(InodeOf(Entry(2)), inode);
            EXPECT_TRUE(QDir(folder).isEmpty());
            EXPECT_TRUE(boxes.calls.empty());
        }
    }
}

}  // namespace
}  // namespace bv
