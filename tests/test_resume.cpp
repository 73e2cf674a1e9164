// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery of whole holding folders: each becomes a visible resume folder at
// the top of its drive, moved and never copied, its journal naming what it
// holds; a holding folder that is not the user's own is left alone.
#include <unistd.h>
#include <QFileInfo>

#include "hiding/journal.h"
#include "hiding/resume.h"
#include "platform/error.h"
#include "platform/handlernumbers.h"
#include "tests/hidingfixture.h"
#include "tests/support/childentry.h"
#include "tests/support/drive.h"
#include "ui/hidingtexts.h"

namespace bv {
namespace {

using test::HidingTest;
using test::InodeOf;
using test::ReadAll;

// 7 December 2026, 09:05:03: the stamp "2026127953".
const QDateTime kWhen(QDate(2026, 12, 7), QTime(9, 5, 3));
const QString kResumeName = QStringLiteral("Brackenvale_Resume_2026127953");

class ResumeTest : public HidingTest {
protected:
    // Every holding folder of the drives resumed, all in the same second.
    void ResumeAll(const QStringList& drives, std::vector<FolderRow> rows = {}) {
        ResumeContext context;
        context.now = [] { return kWhen; };
        context.open = [this](const QString& folder) { opened << folder; };
        context.failed = [this](const ResumeFailure& failure) {
            failures << ResumeFailureText(failure);
        };
        context.rows = std::move(rows);
        ResumeAllDrives(context, drives);
    }

    // A folder with a file, hidden the program's way (its journal line too).
    QString HideNew(const QString& relative, int key) {
        const QString folder = home.MakeFolder(relative);
        home.MakeFile(relative + QStringLiteral("/file.txt"), relative.toUtf8());
        Hide(folder, key);
        EXPECT_TRUE(Succeeded()) << relative.toStdString();
        return folder;
    }

    // A holding folder made by hand, private as the program makes it, with
    // these entries; returns the path of the first.
    QString MakeEntries(const QString& holding, std::initializer_list<int> keys) const {
        MakePrivateFolder(holding);
        QString first;
        for (int key : keys) {
            const QString entry = holding + QStringLiteral("/Folder") + QString::number(key);
            QDir().mkpath(entry);
            if (first.isEmpty()) first = entry;
        }
        return first;
    }

    static QStringList ResumeFolders(const QString& root) {
        return QDir(root).entryList({QStringLiteral("Brackenvale_Resume_*")},
                                    QDir::AllEntries | QDir::Hidden | QDir::System);
    }

    // The failure message for one resume folder.
    static QString Failure(const QString& description, const QString& target) {
        return description +
               QStringLiteral("\r\n\r\nResume this following folder failed:\r\n\r\n") + target;
    }

    // The one failure the walk reported (an empty text when there was none).
    QString OnlyFailure() const {
        EXPECT_EQ(failures.size(), 1);
        return failures.isEmpty() ? QString() : failures.back();
    }

    QStringList opened;
    QStringList failures;  // the text of each "Resume Failed" message, in order
};

TEST_F(ResumeTest, EveryDriveGetsAResumeFolderAndOnlyOneHoldingFoldersOpens) {
    test::MountedDrive drive(home.Home() + QStringLiteral("/../stick"));
    if (!drive.Mounted()) GTEST_SKIP() << "cannot mount a second drive here (needs root)";
    const QString stick = QFileInfo(drive.Root()).canonicalFilePath();
    const QString photos = HideNew(QStringLiteral("Photos"), 3);
    const ino_t entryInode = InodeOf(Entry(3));
    const ino_t holdingInode = InodeOf(Holding());
    ASSERT_TRUE(ReadAll(home.Home() + QStringLiteral("/.hidden")).contains("Backup6271395048"));
    // The stick's holding folder is empty: its folders were all unhidden.
    MakePrivateFolder(stick + QStringLiteral("/Backup6271395048"));

    ResumeAll({home.Home(), stick});

    const QString resumed = home.Home() + QLatin1Char('/') + kResumeName;
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_FALSE(QFile::exists(Holding()));
    // Moved whole, never copied: the same folders under the new name.
    EXPECT_EQ(InodeOf(resumed), holdingInode);
    EXPECT_EQ(InodeOf(resumed + QStringLiteral("/Folder3")), entryInode);
    EXPECT_EQ(ReadAll(resumed + QStringLiteral("/Folder3/file.txt")), "Photos");
    EXPECT_EQ(journal::Read(resumed).at(QStringLiteral("Folder3")), QFile::encodeName(photos));
    // Shown again in the file managers: no line of the holding folder is left.
    EXPECT_FALSE(ReadAll(home.Home() + QStringLiteral("/.hidden")).contains("Backup"));
    EXPECT_FALSE(ReadAll(home.Home() + QStringLiteral("/.hidden")).contains("Resume"));

    EXPECT_TRUE(QFileInfo(stick + QLatin1Char('/') + kResumeName).isDir());
    EXPECT_FALSE(QFile::exists(stick + QStringLiteral("/Backup6271395048")));
    EXPECT_EQ(opened, QStringList{resumed});
}

// Two holding folders of one drive in the same second: the second takes the
// first free name after the first's, and both move.
TEST_F(ResumeTest, BothHoldingFoldersInOneSecondGetNamesOfTheirOwn) {
    HideNew(QStringLiteral("First"), 1);
    MakeEntries(Alternate(), {2});
    const ino_t alternateEntry = InodeOf(Alternate() + QStringLiteral("/Folder2"));

    ResumeAll({home.Home()});

    const QString resumed = home.Home() + QLatin1Char('/') + kResumeName;
    EXPECT_TRUE(QFileInfo(resumed + QStringLiteral("/Folder1")).isDir());
    EXPECT_EQ(InodeOf(resumed + QStringLiteral("_2/Folder2")), alternateEntry);
    EXPECT_FALSE(QFileInfo::exists(Alternate()));
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(opened, QStringList({resumed, resumed + QStringLiteral("_2")}));
}

TEST_F(ResumeTest, AResumeNameThatIsTakenIsSkippedNeverReplacedOrFollowed) {
    struct Case {
        const char* name;
        std::function<void(const QString& target, const QString& elsewhere)> take;
    };
    const Case cases[] = {
        {"an empty folder", [](const QString& t, const QString&) { QDir().mkpath(t); }},
        {"a file",
         [](const QString& t, const QString&) {
             QFile f(t);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         }},
        {"a link to a folder", [](const QString& t, const QString& e) { QFile::link(e, t); }},
        {"a dangling link",
         [](const QString& t, const QString& e) { QFile::link(e + QStringLiteral("/none"), t); }},
    };
    const QString target = home.Home() + QLatin1Char('/') + kResumeName;
    const QString elsewhere = home.MakeFolder(QStringLiteral("Elsewhere"));
    MakeEntries(Holding(), {5});
    const ino_t holding = InodeOf(Holding());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failures.clear();
        c.take(target, elsewhere);
        const ino_t taken = InodeOf(target);

        ResumeAll({home.Home()});

        // The holding folder went to the first free name; what stood under
        // the taken one is as it was.
        EXPECT_EQ(InodeOf(target + QStringLiteral("_2")), holding);
        EXPECT_EQ(InodeOf(target), taken);
        EXPECT_TRUE(QDir(elsewhere).isEmpty());
        EXPECT_TRUE(failures.isEmpty());
        ASSERT_TRUE(QDir().rename(target + QStringLiteral("_2"), Holding()));
        QFile::remove(Holding() + QLatin1Char('/') + ResumingMarkName);
        QFile::remove(target);
        QDir().rmdir(target);
    }
}

TEST_F(ResumeTest, AHoldingFolderInUseStaysWhereItIs) {
    const QString entry = MakeEntries(Holding(), {6});
    QFile open(entry + QStringLiteral("/open.txt"));
    ASSERT_TRUE(open.open(QIODevice::WriteOnly));
    const ino_t holding = InodeOf(Holding());

    ResumeAll({home.Home()});

    EXPECT_EQ(InodeOf(Holding()), holding);
    EXPECT_EQ(OnlyFailure(),
              Failure(SystemErrorText(EACCES), home.Home() + QLatin1Char('/') + kResumeName));
    EXPECT_TRUE(ResumeFolders(home.Home()).isEmpty());
}

TEST_F(ResumeTest, NoHoldingFolderAnywhereMovesAndShowsNothing) {
    home.MakeFolder(QStringLiteral("Plain"));
    ResumeAll({home.Home()});
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(ResumeFolders(home.Home()).isEmpty());
}

TEST_F(ResumeTest, TheJournalTravelsAndNamesEveryEntryWithoutTheList) {
    test::MountedDrive drive(home.Home() + QStringLiteral("/../stick"));
    QStringList drives{home.Home()};
    // The list is gone (its file deleted): only the journals know the names.
    const QString a = HideNew(QStringLiteral("Work/A"), 7);
    const QString b = HideNew(QStringLiteral("Work/B's"), 8);
    QString onStick;
    if (drive.Mounted()) {
        drives << QFileInfo(drive.Root()).canonicalFilePath();
        onStick = drives.last() + QStringLiteral("/Data");
        QDir().mkpath(onStick);
        Hide(onStick, 9);
        ASSERT_TRUE(Succeeded());
    }
    ResumeAll(drives, {});

    EXPECT_EQ(journal::Read(home.Home() + QLatin1Char('/') + kResumeName),
              (journal::Lines{{QStringLiteral("Folder7"), QFile::encodeName(a)},
                              {QStringLiteral("Folder8"), QFile::encodeName(b)}}));
    if (!drive.Mounted()) GTEST_SKIP() << "the second drive needs root to mount";
    EXPECT_EQ(journal::Read(drives.last() + QLatin1Char('/') + kResumeName),
              (journal::Lines{{QStringLiteral("Folder9"), QFile::encodeName(onStick)}}));
}

// In a holding folder shared with another list, an encrypted entry's kind
// line goes with it into the resume folder's journal and leaves the holding
// folder's; the other list's lines stay.
TEST_F(ResumeTest, AnEntrysKindTravelsWithItIntoTheResumeFolder) {
    const QString theirs(32, QLatin1Char('t'));
    list = theirs;
    HideNew(QStringLiteral("Work/Theirs"), 9);
    list = QString(32, QLatin1Char('o'));
    HideNew(QStringLiteral("Work/Vault"), 7);
    journal::RecordKind(Holding(), QStringLiteral("Folder7"), FolderKind::Encrypted, list);
    journal::RecordKind(Holding(), QStringLiteral("Folder9"), FolderKind::Encrypted, theirs);
    ResumeContext context;
    context.now = [] { return kWhen; };
    context.list = list;
    ResumeAllDrives(context, {home.Home()});

    EXPECT_EQ(journal::KindsOf(journal::ReadLines(home.Home() + QLatin1Char('/') + kResumeName)),
              (std::map<QString, FolderKind>{{QStringLiteral("Folder7"), FolderKind::Encrypted}}));
    EXPECT_EQ(journal::KindsOf(journal::ReadLines(Holding())),
              (std::map<QString, FolderKind>{{QStringLiteral("Folder9"), FolderKind::Encrypted}}));
    EXPECT_EQ(journal::ReadLines(Holding()).size(), 2u);
}

TEST_F(ResumeTest, AHoldingFolderWithoutAJournalGetsOneFromItsDrivesRows) {
    test::MountedDrive drive(home.Home() + QStringLiteral("/../stick"));
    const QString stick = drive.Mounted() ? QFileInfo(drive.Root()).canonicalFilePath() : QString();
    // Made where no journal was kept: entries only.
    MakeEntries(Holding(), {4, 5, 9});
    std::vector<FolderRow> rows = {
        Row(4, home.Home() + QStringLiteral("/Old/Ann's")),
        Row(6, home.Home() + QStringLiteral("/NotHeld")),  // no entry on the disk
        Row(9, home.Home() + QStringLiteral("/Visible")),  // its entry counts, whatever STATUS says
    };
    rows.back().hidden = false;
    // Key 5 belongs to a folder of the stick: the home's Folder5 is not it.
    if (drive.Mounted()) rows.push_back(Row(5, stick + QStringLiteral("/Stick")));

    ResumeAll({home.Home()}, rows);

    const QString resumed = home.Home() + QLatin1Char('/') + kResumeName;
    EXPECT_EQ(journal::Read(resumed),
              (journal::Lines{{QStringLiteral("Folder4"), QFile::encodeName(rows[0].FullPath())},
                              {QStringLiteral("Folder9"), QFile::encodeName(rows[2].FullPath())}}));
    // Still a file beside folders, not a folder: the resume folder opens as before.
    EXPECT_EQ(opened, QStringList{resumed});
}

TEST_F(ResumeTest, AJournalLineIsKeptOverWhatTheRowSays) {
    const QString moved = HideNew(QStringLiteral("Original"), 2);
    QDir().mkpath(Entry(3));
    ResumeAll({home.Home()}, {Row(2, home.Home() + QStringLiteral("/Renamed")),
                              Row(3, home.Home() + QStringLiteral("/Three"))});
    const journal::Lines lines = journal::Read(home.Home() + QLatin1Char('/') + kResumeName);
    EXPECT_EQ(lines.at(QStringLiteral("Folder2")), QFile::encodeName(moved));
    EXPECT_EQ(lines.at(QStringLiteral("Folder3")),
              QFile::encodeName(home.Home() + QStringLiteral("/Three")));
}

// What stands under the holding folder's name on a shared drive.
enum class Planted { LinkToAFolder, OfAnotherUser, OpenToOthers };

TEST_F(ResumeTest, AHoldingFolderThatIsNotTheUsersOwnIsNotResumed) {
    struct Case {
        Planted planted;
        const char* why;
    };
    const Case cases[] = {
        {Planted::LinkToAFolder, "it is a symbolic link"},
        {Planted::OfAnotherUser, "it is owned by another user"},
        {Planted::OpenToOthers, "it is open to other users"},
    };
    const QString theirs = home.MakeFolder(QStringLiteral("Theirs/Folder1"));
    const QString target = home.Home() + QLatin1Char('/') + kResumeName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        failures.clear();
        switch (c.planted) {
            case Planted::LinkToAFolder:
                QFile::link(home.Home() + QStringLiteral("/Theirs"), Holding());
                break;
            case Planted::OfAnotherUser:
                MakeEntries(Holding(), {1});
                if (::geteuid() != 0 || ::lchown(QFile::encodeName(Holding()).constData(),
                                                 test::kNobody, test::kNobody) != 0) {
                    QDir(Holding()).removeRecursively();
                    continue;  // only root can give a folder away
                }
                break;
            case Planted::OpenToOthers:
                MakeEntries(Holding(), {1});
                QFile::setPermissions(Holding(), QFile::permissions(Holding()) |
                                                     QFileDevice::ReadOther |
                                                     QFileDevice::ExeOther);
                break;
        }
        const ino_t planted = InodeOf(Holding());

        ResumeAll({home.Home()});

        EXPECT_EQ(InodeOf(Holding()), planted);
        EXPECT_FALSE(QFile::exists(target));
        EXPECT_TRUE(QFileInfo(theirs).isDir());
        EXPECT_EQ(OnlyFailure(),
                  Failure(QStringLiteral("The holding folder is not safe to use (") +
                              QLatin1String(c.why) + QStringLiteral("): ") + Holding(),
                          target));
        if (QFileInfo(Holding()).isSymLink())
            QFile::remove(Holding());
        else
            QDir(Holding()).removeRecursively();
    }
    EXPECT_TRUE(opened.isEmpty());
}

TEST(ResumeNames, TheAnnouncedNameAndTheQuestion) {
    EXPECT_EQ(AnnouncedResumeName(kWhen), QStringLiteral("Brackenvale_Resume_202612795xx/"));
    EXPECT_EQ(ResumeAllQuestion(QStringLiteral("N")),
              QStringLiteral("This operation will search all drives to find the hidden folders, "
                             "\r\n\r\nresume them to the folder: \r\n\r\n\"N\"     \r\n\r\nwhich "
                             "is located at the root directory of each drive.\r\n\r\nDo you want "
                             "to continue ?"));
}

TEST(ResumeNames, TheFirstFreeNumberFromTwo) {
    test::TempHome home;
    const QString photos = home.Home() + QStringLiteral("/Work/Photos");
    FolderRow row;
    row.key = 4;
    row.parentPath = home.Home() + QStringLiteral("/Work/");
    row.name = QStringLiteral("Photos");
    EXPECT_EQ(FreeResumeTarget(row).path, photos + QStringLiteral("2"));
    home.MakeFolder(QStringLiteral("Work/Photos2"));
    // A file or a dangling link takes a name as much as a folder does.
    home.MakeFile(QStringLiteral("Work/Photos3"));
    QFile::link(home.Home() + QStringLiteral("/none"), photos + QStringLiteral("4"));
    const ResumeTarget target = FreeResumeTarget(row);
    EXPECT_EQ(target.path, photos + QStringLiteral("5"));
    EXPECT_EQ(target.name, QStringLiteral("Photos5"));
}

TEST(ResumeGuard, RecoveryRunsInsideAnotherCommandAndLeavesItsFlag) {
    CommandGuard guard([](const HandlerFailure&) {});
    bool ranInside = false, othersKeptOut = false, stillBusyAfter = false;
    guard.Run(1, MsgIcon::None, [&] {
        guard.RunRegardless(2, MsgIcon::None, [&] {
            ranInside = true;
            othersKeptOut = !guard.Run(3, MsgIcon::None, [] {});
        });
        stillBusyAfter = guard.Busy();
    });
    EXPECT_TRUE(ranInside);
    EXPECT_TRUE(othersKeptOut);
    EXPECT_TRUE(stillBusyAfter);
    EXPECT_FALSE(guard.Busy());
}

TEST(ResumeGuard, AFailureGoesToTheWindowWithItsNumberAfterTheCleanUp) {
    const test::MsgBoxRecorder boxes;
    std::vector<HandlerFailure> failures;
    bool cleanedFirst = false, cleaned = false;
    CommandGuard guard([&](const HandlerFailure& failure) {
        cleanedFirst = cleaned;
        failures.push_back(failure);
    });
    guard.RunRegardless(
        handler::kResumeSelected, MsgIcon::Critical,
        [] { throw CommandError(RuntimeError(5, QStringLiteral("Bad")), QStringLiteral("After")); },
        [&] { cleaned = true; });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(cleanedFirst);
    EXPECT_EQ(HandlerFailureText(failures[0]), QStringLiteral("Bad --- 20\r\n\r\nAfter"));
    EXPECT_EQ(failures[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(boxes.calls.empty());
}

}  // namespace
}  // namespace bv
