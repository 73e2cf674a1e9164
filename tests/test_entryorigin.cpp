// SPDX-License-Identifier: GPL-3.0-or-later
// A hidden folder goes back only where its journal line says it came from,
// and a list acts only on what it hid itself: a changed row, another list's
// entries in a shared holding folder, a planted lock or mark turn nothing
// against the user.
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFileInfo>

#include "hiding/journal.h"
#include "hiding/layout.h"
#include "hiding/repair.h"
#include "hiding/resume.h"
#include "hiding/walklock.h"
#include "platform/error.h"
#include "platform/filelock.h"
#include "platform/paths.h"
#include "store/location.h"
#include "tests/hidingfixture.h"
#include "tests/support/files.h"
#include "ui/hidingtexts.h"

namespace bv {
namespace {

using test::HidingTest;
using test::InodeOf;
using test::ReadAll;

const QString kOurs = QString(32, QLatin1Char('a'));
const QString kTheirs = QString(32, QLatin1Char('b'));

class EntryOriginTest : public HidingTest {
protected:
    EntryOriginTest() {
        list = kOurs;
        paths::SetDrivesOverride([this] { return QStringList{home.Home()}; });
    }
    ~EntryOriginTest() override { paths::SetDrivesOverride({}); }

    // The journal of the home's holding folder, written whole.
    void WriteJournal(const journal::FullLines& lines) const {
        QFile file(Holding() + QLatin1Char('/') + journal::FileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(journal::Format(lines));
    }
    static journal::Line LineOf(const QString& place, const QString& list) {
        return {QFile::encodeName(place), list.toLatin1()};
    }
};

// Whatever the row says, the folder goes back only to the place its line
// names, and never for a list that did not hide it. Without a line the row
// is all there is, as before journals were kept.
TEST_F(EntryOriginTest, AnUnhideGoesOnlyWhereTheJournalLineSays) {
    struct Case {
        const char* name;
        bool line;
        bool linePlaceIsRow;
        QString lineList;
        bool moves;
    };
    const Case cases[] = {
        {"no line", false, true, {}, true},
        {"our line, the row's place", true, true, kOurs, true},
        {"a line of no list, the row's place", true, true, {}, true},
        {"our line, another place", true, false, kOurs, false},
        {"a line of no list, another place", true, false, {}, false},
        {"another list's line, the row's place", true, true, kTheirs, false},
    };
    int key = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++key;
        boxes.calls.clear();
        const QString hiddenFrom = home.MakeFolder(QStringLiteral("From%1").arg(key));
        home.MakeFile(QStringLiteral("From%1/note.txt").arg(key), "mine");
        Hide(hiddenFrom, key);
        ASSERT_TRUE(Succeeded());
        const ino_t inode = InodeOf(Entry(key));
        // The row, changed after the hide, names a place in the settings.
        const QString rowPlace =
            c.linePlaceIsRow ? hiddenFrom
                             : home.Home() + QStringLiteral("/.config/autostart-%1").arg(key);
        journal::FullLines lines = journal::ReadLines(Holding());
        if (c.line)
            lines[EntryName(key)] = LineOf(hiddenFrom, c.lineList);
        else
            lines.erase(EntryName(key));
        WriteJournal(lines);

        Unhide(rowPlace, key);
        if (c.moves) {
            EXPECT_TRUE(Succeeded());
            EXPECT_EQ(InodeOf(rowPlace), inode);
            EXPECT_TRUE(boxes.calls.empty());
            continue;
        }
        EXPECT_TRUE(Failed());
        EXPECT_FALSE(QFileInfo::exists(rowPlace));
        EXPECT_EQ(InodeOf(Entry(key)), inode);
        const MsgBoxCall box = OnlyBox();
        EXPECT_TRUE(box.text.contains(Entry(key))) << box.text;
        EXPECT_TRUE(box.text.contains(hiddenFrom)) << box.text;
        EXPECT_TRUE(box.text.contains(rowPlace)) << box.text;
        EXPECT_EQ(box.title, QStringLiteral("Warning"));
        EXPECT_EQ(box.icon, MsgIcon::Exclamation);
        EXPECT_EQ(journal::ReadLines(Holding()).count(EntryName(key)), 1u);
    }
}

// A holding folder that also holds another list's hidden folders (a stick
// of two computers): Resume All takes only its own, into a resume folder of
// its own, and the other list keeps its folders and their lines.
TEST_F(EntryOriginTest, ResumeAllTakesOnlyItsOwnEntriesFromASharedHoldingFolder) {
    MakePrivateFolder(Holding());
    for (const char* entry : {"Folder1", "Folder2", "Folder3", "Folder4"}) {
        QDir().mkpath(Holding() + QLatin1Char('/') + QLatin1String(entry));
        home.MakeFile(QStringLiteral("Backup6271395048/") + QLatin1String(entry) +
                          QStringLiteral("/note.txt"),
                      entry);
    }
    const QString ours = home.Home() + QStringLiteral("/Ours");
    const QString theirs = home.Home() + QStringLiteral("/Theirs");
    WriteJournal({{QStringLiteral("Folder1"), LineOf(ours, kOurs)},
                  {QStringLiteral("Folder2"), LineOf(theirs, kTheirs)},
                  {QStringLiteral("Folder4"), LineOf(theirs + QLatin1Char('4'), kTheirs)}});
    const ino_t theirInode = InodeOf(Holding() + QStringLiteral("/Folder2"));

    ResumeContext context;
    context.now = [] { return QDateTime(QDate(2026, 12, 7), QTime(9, 5, 3)); };
    context.list = kOurs;
    const QStringList made = ResumeAllDrives(context, {home.Home()});

    const QString resume = home.Home() + QStringLiteral("/Brackenvale_Resume_2026127953");
    EXPECT_EQ(made, QStringList{resume});
    // Ours (and the one no line names) moved; the other list's stayed.
    EXPECT_EQ(QDir(resume).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("Folder1"), QStringLiteral("Folder3")}));
    EXPECT_EQ(ReadAll(resume + QStringLiteral("/Folder1/note.txt")), QByteArray("Folder1"));
    EXPECT_EQ(QDir(Holding()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("Folder2"), QStringLiteral("Folder4")}));
    EXPECT_EQ(InodeOf(Holding() + QStringLiteral("/Folder2")), theirInode);
    const journal::FullLines left = journal::ReadLines(Holding());
    EXPECT_EQ(left.size(), 2u);
    EXPECT_EQ(left.at(QStringLiteral("Folder2")).list, kTheirs.toLatin1());
    EXPECT_EQ(journal::ReadLines(resume).at(QStringLiteral("Folder1")).path,
              QFile::encodeName(ours));
    // Its mark names this list, so only this list finishes it.
    EXPECT_EQ(ReadAll(resume + QLatin1Char('/') + ResumingMarkName), kOurs.toLatin1());
    EXPECT_EQ(test::ModeOf(resume), 0700);
}

// A full leftover in a folder's entry is set aside under a stamped name. It
// keeps a line (the row's place when it had none), and the repair names it.
TEST_F(EntryOriginTest, AnEntrySetAsideIsJournalledAndNamedByTheRepair) {
    MakePrivateFolder(Holding());
    home.MakeFile(QStringLiteral("Backup6271395048/Folder5/left.txt"), "left");
    const QString folder = home.MakeFolder(QStringLiteral("Five"));
    Hide(folder, 5);
    ASSERT_TRUE(Succeeded());
    const QStringList aside = QDir(Holding()).entryList({QStringLiteral("Folder5_*")}, QDir::Dirs);
    ASSERT_EQ(aside.size(), 1);
    const journal::FullLines lines = journal::ReadLines(Holding());
    ASSERT_EQ(lines.count(aside[0]), 1u);
    EXPECT_EQ(lines.at(aside[0]).path, QFile::encodeName(folder));

    const RepairPlan plan = PlanRepair({Row(5, folder)}, kOurs);
    EXPECT_EQ(plan.report.setAside,
              QStringList{Holding() + QLatin1Char('/') + aside[0] + QStringLiteral("  (from ") +
                          folder + QLatin1Char(')')});
    EXPECT_TRUE(RepairText(plan.report).contains(aside[0]));
}

// The walk lock is a regular file of the user's, taken without following a
// link: a link or an empty folder in its place is replaced (the link's
// target untouched) and the lock then really excludes another holder; a
// folder with something in it refuses the walk rather than run it unlocked.
TEST_F(EntryOriginTest, TheWalkLockNeverFailsOpen) {
    QDir().mkpath(DataFolderPath());
    const QString lock = DataFolderPath() + QStringLiteral("/.walking");
    const QString target = home.MakeFile(QStringLiteral("target.txt"), "target");
    enum class Planted { Link, EmptyFolder, FullFolder };
    for (const Planted planted : {Planted::Link, Planted::EmptyFolder, Planted::FullFolder}) {
        SCOPED_TRACE(int(planted));
        QFile::remove(lock);
        QDir(lock).removeRecursively();
        if (planted == Planted::Link) ASSERT_TRUE(QFile::link(target, lock));
        if (planted != Planted::Link) QDir().mkpath(lock);
        if (planted == Planted::FullFolder) {
            QFile inside(lock + QStringLiteral("/x"));
            ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
            inside.close();
            try {
                const WalkLock walk(TestLocation(), 0);
                ADD_FAILURE() << "the walk ran without its lock";
            } catch (const RuntimeError& e) {
                EXPECT_TRUE(e.Description().contains(lock)) << e.Description();
            }
            continue;
        }
        const WalkLock walk(TestLocation(), 0);
        const QFileInfo info(lock);
        EXPECT_TRUE(info.isFile() && !info.isSymLink());
        EXPECT_EQ(ReadAll(target), QByteArray("target"));
        // Another holder (as another process would) finds it taken.
        const FileLock other(lock, 0);
        EXPECT_TRUE(other.Opened());
        EXPECT_FALSE(other.Locked());
    }
}

}  // namespace
}  // namespace bv
