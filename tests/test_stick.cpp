// SPDX-License-Identifier: GPL-3.0-or-later
// A USB stick as desktops mount one: exFAT through FUSE, owner and modes set
// by the mount, no RENAME_NOREPLACE. Every command works there as on the home
// drive, a mount open to every account is refused without a trace, and no
// move ever replaces an entry.
#include <fcntl.h>
#include <QFileInfo>

#include "hiding/holdingcheck.h"
#include "hiding/journal.h"
#include "hiding/resume.h"
#include "platform/error.h"
#include "platform/filesystem.h"
#include "platform/paths.h"
#include "startup/state.h"
#include "store/listidentity.h"
#include "tests/support/drive.h"
#include "tests/support/files.h"
#include "tests/uifixture.h"

namespace bv {
namespace {

class StickTest : public test::UiTest {
protected:
    explicit StickTest(const char* umask = "022")
        : stick(home.Home() + QStringLiteral("/Stick"), home.Home() + QStringLiteral("/stick.img"),
                umask) {
        paths::SetDrivesOverride([this] { return QStringList{home.Home(), stick.Root()}; });
    }
    ~StickTest() override {
        form.reset();
        paths::SetDrivesOverride({});
    }

    QString OnStick(const QString& relative) const {
        return stick.Root() + QLatin1Char('/') + relative;
    }
    QString Holding() const { return OnStick(QStringLiteral("Backup6271395048")); }
    QString Entry(int key) const {
        return Holding() + QStringLiteral("/Folder") + QString::number(key);
    }
    // A folder on the stick with one file, listed by Add.
    QString AddFromStick(const QString& name) {
        const QString folder = OnStick(name);
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/note.txt"));
        file.open(QIODevice::WriteOnly);
        file.write(name.toUtf8());
        file.close();
        shell::SetFolderPicker([folder](const QString&) { return folder; });
        form->AddFolder();
        return folder;
    }
    void SelectKey(int key) {
        const FolderGrid& shown = form->Folders();
        Select(shown.RowOfKey(key));
        ASSERT_EQ(form->SelectedKey(), key);
    }

    test::ExfatStick stick;
};

#define SKIP_WITHOUT_STICK() \
    if (!stick.Mounted()) GTEST_SKIP() << "no exFAT stick: " << stick.Why().toStdString()

TEST_F(StickTest, HideUnhideHideAllAndUnhideAllWorkOnAStick) {
    SKIP_WITHOUT_STICK();
    Open();
    const QString holiday = AddFromStick(QStringLiteral("Holiday"));
    EXPECT_TRUE(boxes.calls.empty())
        << (boxes.calls.empty() ? "" : boxes.calls[0].text.toStdString());
    ASSERT_EQ(Status(1), 1);
    EXPECT_FALSE(QFileInfo::exists(holiday));
    EXPECT_EQ(test::ReadAll(Entry(1) + QStringLiteral("/note.txt")), QByteArray("Holiday"));
    // The journal names it, under this list; the drive's .hidden list hides
    // the holding folder.
    const journal::FullLines lines = journal::ReadLines(Holding());
    ASSERT_EQ(lines.count(QStringLiteral("Folder1")), 1u);
    EXPECT_EQ(lines.at(QStringLiteral("Folder1")).path, QFile::encodeName(holiday));
    EXPECT_EQ(lines.at(QStringLiteral("Folder1")).list,
              ListIdentityOf(*form->FolderDatabase()).toLatin1());
    EXPECT_TRUE(test::ReadAll(OnStick(QStringLiteral(".hidden"))).contains("Backup6271395048\n"));

    SelectKey(1);
    form->UnhideSelected();
    EXPECT_EQ(Status(1), 0);
    EXPECT_EQ(test::ReadAll(holiday + QStringLiteral("/note.txt")), QByteArray("Holiday"));

    const QString notes = AddFromStick(QStringLiteral("Notes"));
    ASSERT_EQ(Status(2), 1);
    form->HideAll();
    EXPECT_EQ(Status(1), 1);
    EXPECT_TRUE(QFileInfo(Entry(1)).isDir());
    form->UnhideAll();
    EXPECT_EQ(Status(1), 0);
    EXPECT_EQ(Status(2), 0);
    EXPECT_TRUE(QFileInfo(holiday).isDir());
    EXPECT_EQ(test::ReadAll(notes + QStringLiteral("/note.txt")), QByteArray("Notes"));
    EXPECT_TRUE(boxes.calls.empty())
        << (boxes.calls.empty() ? "" : boxes.calls[0].text.toStdString());
}

// While the stick is out its rows keep their state; back in, they are as
// they were, and a row lost meanwhile comes back from the stick's journal.
TEST_F(StickTest, AStickPulledOutAndPutBackKeepsItsRows) {
    SKIP_WITHOUT_STICK();
    Open();
    const QString holiday = AddFromStick(QStringLiteral("Holiday"));
    AddFromStick(QStringLiteral("Notes"));
    ASSERT_EQ(Status(1), 1);
    ASSERT_EQ(Status(2), 1);
    form.reset();
    ASSERT_TRUE(stick.Unplug());
    Open();
    EXPECT_EQ(Status(1), 1);
    EXPECT_EQ(Status(2), 1);
    form.reset();
    ASSERT_TRUE(stick.PlugIn());
    test::RunSql(DatabasePath(), "delete from TBMAIN where RKEY = 1");
    boxes.calls.clear();
    Open();
    EXPECT_EQ(Status(1), 1);
    EXPECT_EQ(Status(2), 1);
    EXPECT_EQ(test::QueryText(DatabasePath(), "select OLDPATH || FNAME from TBMAIN where RKEY = 1"),
              holiday);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("      ") + holiday));
}

TEST_F(StickTest, BothResumesBringTheFoldersBackOnTheStick) {
    SKIP_WITHOUT_STICK();
    Open();
    shell::SetOpener([](const QString&) {});
    AddFromStick(QStringLiteral("Holiday"));
    AddFromStick(QStringLiteral("Notes"));
    QDir().mkpath(OnStick(QStringLiteral("Holiday")));  // its place is taken
    SelectKey(1);
    form->ResumeSelected();
    EXPECT_EQ(Status(1), 0);
    EXPECT_EQ(test::ReadAll(OnStick(QStringLiteral("Holiday2/note.txt"))), QByteArray("Holiday"));

    boxes.calls.clear();
    form->ResumeAll();
    EXPECT_EQ(RowCount(), 0);
    const QStringList resumed =
        QDir(stick.Root()).entryList({QStringLiteral("Brackenvale_Resume_*")}, QDir::Dirs);
    ASSERT_EQ(resumed.size(), 1);
    EXPECT_EQ(test::ReadAll(OnStick(resumed[0] + QStringLiteral("/Folder2/note.txt"))),
              QByteArray("Notes"));
}

// A stick used by two lists (two computers, two accounts): the other list's
// hidden folders and its unfinished resume stay as they are through this
// list's start and its Resume All, which takes only its own folders.
TEST_F(StickTest, TwoListsOnOneStickLeaveEachOthersFoldersAndMarks) {
    SKIP_WITHOUT_STICK();
    Open();
    shell::SetOpener([](const QString&) {});
    const QString mine = AddFromStick(QStringLiteral("Mine"));
    ASSERT_EQ(Status(1), 1);
    form.reset();
    // The other list's hidden folder, and a resume of its own it had not
    // finished, as its program left them.
    const QByteArray theirs(32, 'b');
    QDir().mkpath(Entry(7) + QStringLiteral("/inside"));
    journal::Record(Holding(), QStringLiteral("Folder7"), OnStick(QStringLiteral("Theirs")),
                    QString::fromLatin1(theirs));
    const QString theirResume = OnStick(QStringLiteral("Brackenvale_Resume_1"));
    QDir().mkpath(theirResume + QStringLiteral("/Folder8"));
    QFile mark(theirResume + QLatin1Char('/') + ResumingMarkName);
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    mark.write(theirs);
    mark.close();

    Open();
    EXPECT_TRUE(QFileInfo::exists(mark.fileName()));
    boxes.calls.clear();
    form->ResumeAll();
    EXPECT_EQ(RowCount(), 0);
    EXPECT_TRUE(QFileInfo::exists(mark.fileName()));
    EXPECT_TRUE(QFileInfo(Entry(7) + QStringLiteral("/inside")).isDir());
    EXPECT_EQ(journal::ReadLines(Holding()).at(QStringLiteral("Folder7")).list, theirs);
    const QStringList resumed =
        QDir(stick.Root()).entryList({QStringLiteral("Brackenvale_Resume_2*")}, QDir::Dirs);
    ASSERT_EQ(resumed.size(), 1);
    EXPECT_EQ(test::ReadAll(OnStick(resumed[0] + QStringLiteral("/Folder1/note.txt"))),
              QByteArray("Mine"));
    EXPECT_FALSE(QFileInfo::exists(mine));
}

// FUSE refuses RENAME_NOREPLACE; a move onto an entry still fails and
// leaves both as they were.
TEST_F(StickTest, AMoveNeverReplacesAnEntry) {
    SKIP_WITHOUT_STICK();
    QDir().mkpath(OnStick(QStringLiteral("From/inside")));
    QDir().mkpath(OnStick(QStringLiteral("To")));
    try {
        RenameFolderAt(At{AT_FDCWD, OnStick(QStringLiteral("From"))},
                       At{AT_FDCWD, OnStick(QStringLiteral("To"))});
        ADD_FAILURE() << "the move replaced an entry";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kErrFileExists) << e.Description().toStdString();
    }
    EXPECT_TRUE(QFileInfo(OnStick(QStringLiteral("From/inside"))).isDir());
    EXPECT_TRUE(QFileInfo(OnStick(QStringLiteral("To"))).isDir());
    fs::MoveFolder(OnStick(QStringLiteral("From")), OnStick(QStringLiteral("Moved")));
    EXPECT_TRUE(QFileInfo(OnStick(QStringLiteral("Moved/inside"))).isDir());
}

// A link planted where the holding folder goes is never followed, on a
// stick whose file system can hold one.
TEST_F(StickTest, APlantedLinkIsRefused) {
    SKIP_WITHOUT_STICK();
    const QString elsewhere = home.MakeFolder(QStringLiteral("Elsewhere"));
    if (!QFile::link(elsewhere, Holding()))
        GTEST_SKIP() << "this file system holds no symbolic links";
    Open();
    const QString holiday = AddFromStick(QStringLiteral("Holiday"));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("symbolic link")));
    EXPECT_TRUE(QFileInfo(holiday).isDir());
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

// Mounted so that every account may write (umask=000): the hide is refused
// with the mount option that would change it, and nothing stays behind.
class OpenStickTest : public StickTest {
protected:
    OpenStickTest() : StickTest("000") {}
};

TEST_F(OpenStickTest, AHideIsRefusedAndLeavesNothingOnTheStick) {
    SKIP_WITHOUT_STICK();
    Open();
    const QString holiday = AddFromStick(QStringLiteral("Holiday"));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("every account on this computer")))
        << boxes.calls[0].text;
    EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("umask=022"))) << boxes.calls[0].text;
    EXPECT_EQ(RowCount(), 0);
    EXPECT_TRUE(QFileInfo(holiday).isDir());
    EXPECT_EQ(QDir(stick.Root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Holiday")});
}

// On a stick every account may write, a resume folder and its mark could
// be anyone's: a planted one naming a folder of the home does not make the
// list let go of its row.
TEST_F(OpenStickTest, APlantedResumeMarkIsNotBelieved) {
    SKIP_WITHOUT_STICK();
    const QString docs = AddFolder(1, QStringLiteral("Docs"), 1);
    const QString planted = OnStick(QStringLiteral("Brackenvale_Resume_1"));
    QDir().mkpath(planted + QStringLiteral("/Folder1"));
    QFile lines(planted + QLatin1Char('/') + journal::FileName);
    ASSERT_TRUE(lines.open(QIODevice::WriteOnly));
    lines.write(
        journal::Format(journal::Lines{{QStringLiteral("Folder1"), QFile::encodeName(docs)}}));
    lines.close();
    QFile mark(planted + QLatin1Char('/') + ResumingMarkName);
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    mark.close();

    Open();
    EXPECT_EQ(RowCount(), 1);
    EXPECT_EQ(Status(1), 1);
    EXPECT_TRUE(boxes.calls.empty()) << boxes.calls[0].text;
}

}  // namespace
}  // namespace bv
