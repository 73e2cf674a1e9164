// SPDX-License-Identifier: GPL-3.0-or-later
// The two recovery entries of the main window's menu, over a list in the
// test's home and the home as the only drive.
#include <QFileInfo>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "hiding/journal.h"
#include "hiding/resume.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "tests/support/files.h"
#include "tests/uifixture.h"

namespace bv {
namespace {

using test::InodeOf;

const QDateTime kWhen(QDate(2026, 12, 7), QTime(9, 5, 3));

class ResumeWindowTest : public test::UiTest {
protected:
    ResumeWindowTest() {
        // Each test sees the temporary home as the only drive, so Resume All searches that one
        // place and nothing outside the test.
        paths::SetDrivesOverride([this] { return QStringList{home.Home()}; });
        // With the clock fixed at 2026-12-07 09:05:03, the resume folder's name is predictable:
        // the fields run together unpadded as 2026127953, which is what Resumed() spells out.
        SetResumeClock([] { return kWhen; });
    }
    // Both overrides are cleared so a later fixture gets the real drive list and clock again.
    ~ResumeWindowTest() override {
        paths::SetDrivesOverride({});
        SetResumeClock({});
    }

    // Opens the window and swaps the desktop opener for one that only appends to opened, so Resume
    // All's final "open the folder" step is recorded and never launches anything.
    FormLocker& OpenRecording() {
        FormLocker& f = Open();
        shell::SetOpener([this](const QString& folder) { opened << folder; });
        return f;
    }

    // A hidden folder's row, any name, and its holding entry with a file.
    QString AddHidden(int key, const QString& relative) {
        // The split keeps the trailing slash on the parent; for "Work/Photos" the row gets name
        // 'Photos' and parent "<home>/Work/", which is later compared against OLDPATH.
        const QString full = home.Home() + QLatin1Char('/') + relative;
        const qsizetype cut = full.lastIndexOf(QLatin1Char('/'));
        // Doubles each single quote for the SQL literal, so "Ann's" is inserted as 'Ann''s'.
        const auto quoted = [](QString text) {
            return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) +
                   QLatin1Char('\'');
        };
        // The last value is the status; 1 marks the row hidden, matching the STATUS "1" checks
        // below.
        test::RunSql(DatabasePath(), QStringLiteral("insert into TBMAIN values (%1, %2, %3, 1)")
                                         .arg(key)
                                         .arg(quoted(full.mid(cut + 1)), quoted(full.left(cut + 1)))
                                         .toUtf8()
                                         .constData());
        // The holding entry is named Folder plus the key. Its one file holds the relative path as
        // bytes, so a moved copy can be told apart.
        const QString entry = QStringLiteral("Backup6271395048/Folder") + QString::number(key);
        home.MakeFile(entry + QStringLiteral("/file.txt"), relative.toUtf8());
        // Reapplied after every MakeFile so the holding folder always ends with owner-only read,
        // write and search permissions.
        QFile::setPermissions(
            home.Home() + QStringLiteral("/Backup6271395048"),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return full;
    }
    // The column name is spliced in unquoted, so it must be a literal column name.
    QString Field(int key, const char* column) const {
        return test::QueryText(DatabasePath(),
                               QStringLiteral("select %1 from TBMAIN where RKEY = %2")
                                   .arg(QLatin1String(column))
                                   .arg(key)
                                   .toUtf8()
                                   .constData());
    }
    // An ASSERT inside a void helper only returns from this helper; the calling test continues
    // after a failed selection.
    void SelectKey(int key) {
        const FolderGrid& shown = form->Folders();
        Select(shown.RowOfKey(key));
        ASSERT_EQ(form->SelectedKey(), key);
    }
    QString Holding() const { return home.Home() + QStringLiteral("/Backup6271395048"); }
    QString Resumed() const {
        return home.Home() + QStringLiteral("/Brackenvale_Resume_2026127953");
    }

    QStringList opened;
};

// The new name always gets a number appended, starting at 2, even when the bare name is free:
// "Ann's" comes back as "Ann's2". The number rises past names already taken beside it: Photos2
// exists, so Photos3.
TEST_F(ResumeWindowTest, TheSelectedFolderComesBackUnderTheFirstFreeNumber) {
    const struct {
        int key;
        const char* relative;
        const char* taken;  // a folder already beside it, or nullptr
        const char* newName;
    } cases[] = {
        {4, "Work/Photos", "Work/Photos2", "Photos3"},
        {5, "Work/Ann's", nullptr, "Ann's2"},
    };
    // All rows exist before the window opens, so both appear in its list.
    for (const auto& c : cases) AddHidden(c.key, QString::fromUtf8(c.relative));
    FormLocker& f = OpenRecording();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        // The clash is made after the window is open, just before the resume, so the free name is
        // found at resume time.
        if (c.taken) home.MakeFolder(QString::fromUtf8(c.taken));
        const QString parent = home.Home() + QStringLiteral("/Work/");
        const QString target = parent + QString::fromUtf8(c.newName);
        // The inode taken here is compared with the target's after the resume; an equal inode
        // shows the folder was renamed, not copied.
        const ino_t inode = InodeOf(Holding() + QStringLiteral("/Folder") + QString::number(c.key));
        SelectKey(c.key);
        // Cleared so calls[0] is this resume's question. The answer queue stays empty here and the
        // resume still happens.
        boxes.calls.clear();

        f.ResumeSelected();

        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text,
                  QStringLiteral("This program will resume the hidden folder to a new "
                                 "location:\r\n\r\n") +
                      target + QStringLiteral("\r\n\r\nDo you want to continue?"));
        EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Resume"));
        EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(boxes.calls[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(InodeOf(target), inode);
        EXPECT_EQ(Field(c.key, "FNAME"), QString::fromUtf8(c.newName));
        EXPECT_EQ(Field(c.key, "STATUS"), QStringLiteral("0"));
        // OLDPATH keeps the parent with its trailing slash, unchanged by the resume.
        EXPECT_EQ(Field(c.key, "OLDPATH"), parent);
        // The row shows it, still selected.
        EXPECT_EQ(f.SelectedKey(), c.key);
        EXPECT_EQ(f.SelectedName(), QString::fromUtf8(c.newName));
        EXPECT_EQ(Text("TextFolder"), QString::fromUtf8(c.newName));
        EXPECT_EQ(Text("TextStatus"), QStringLiteral("Unhidden"));
        // An unhidden row can be hidden again but not unhidden.
        EXPECT_TRUE(Enabled("mnuLockSel"));
        EXPECT_FALSE(Enabled("mnuUnlockSel"));
    }
    EXPECT_FALSE(f.Busy());
    ExpectListFollowsDisk();
}

// Only the resumed folder's row changes: the list is not read again (a row
// added behind the window's back stays unshown) and the grid stays scrolled
// where the user left it.
TEST_F(ResumeWindowTest, ResumeSelectedChangesOnlyItsRowAndKeepsTheScroll) {
    // Twelve rows make the grid tall enough to scroll.
    for (int key = 1; key <= 12; ++key) AddHidden(key, QStringLiteral("F%1").arg(key));
    FormLocker& f = OpenRecording();
    Grid()->SetTopRow(3);
    SelectKey(6);
    const int scrolled = Grid()->verticalScrollBar()->value();
    // Guards the test's meaning: with no scroll, keeping it would prove nothing.
    ASSERT_GT(scrolled, 0);
    // Key 13 reaches the database only after the window has read its list.
    AddHidden(13, QStringLiteral("Behind"));

    f.ResumeSelected();

    // The bare name F6 is free, but the numbering still starts at 2, giving F62.
    EXPECT_EQ(Field(6, "FNAME"), QStringLiteral("F62"));
    EXPECT_EQ(Grid()->verticalScrollBar()->value(), scrolled);
    const FolderGrid& shown = f.Folders();
    // Still 12 rows: the resume did not reread the list, so key 13 has no row.
    EXPECT_EQ(shown.Rows(), 12);
    EXPECT_EQ(shown.RowOfKey(13), -1);
    const int row = shown.RowOfKey(6);
    ASSERT_GE(row, 0);
    EXPECT_EQ(shown.RowAt(row).name, QStringLiteral("F62"));
    EXPECT_FALSE(shown.RowAt(row).hidden);
    // Checks the model the grid shows as well as the FolderGrid rows.
    EXPECT_EQ(Grid()->model()->index(row, FolderModel::kName).data().toString(),
              QStringLiteral("F62"));
    EXPECT_EQ(f.SelectedKey(), 6);
    EXPECT_EQ(f.SelectedName(), QStringLiteral("F62"));
    EXPECT_EQ(Text("TextFolder"), QStringLiteral("F62"));
    EXPECT_EQ(Text("TextStatus"), QStringLiteral("Unhidden"));
}

TEST_F(ResumeWindowTest, NothingMovesForAVisibleRowAMissingEntryOrANo) {
    AddFolder(1, QStringLiteral("Shown"));
    AddHidden(2, QStringLiteral("Gone"));
    // Key 2 keeps its hidden row but loses its holding entry.
    QDir(Holding() + QStringLiteral("/Folder2")).removeRecursively();
    AddHidden(3, QStringLiteral("Kept"));
    FormLocker& f = OpenRecording();
    const struct {
        int key;
        std::deque<MsgAnswer> answers;
        size_t boxes;  // the visible row asks nothing
    } cases[] = {{1, {}, 0}, {2, {MsgAnswer::Yes}, 1}, {3, {MsgAnswer::No}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SelectKey(c.key);
        boxes.calls.clear();
        boxes.answers = c.answers;
        f.ResumeSelected();
        EXPECT_EQ(boxes.calls.size(), c.boxes);
    }
    // Every resumed name here would end in 2, so an empty match shows that none of the three came
    // back into the home.
    EXPECT_EQ(QDir(home.Home()).entryList({QStringLiteral("*2")}, QDir::AllEntries), QStringList());
    EXPECT_EQ(Field(1, "STATUS"), QStringLiteral("0"));
    EXPECT_EQ(Field(2, "STATUS"), QStringLiteral("1"));
    EXPECT_EQ(Field(2, "FNAME"), QStringLiteral("Gone"));
    EXPECT_EQ(Field(3, "STATUS"), QStringLiteral("1"));
    EXPECT_TRUE(QFileInfo(Holding() + QStringLiteral("/Folder3")).isDir());
    // The last selected row, key 3, still reads Hidden.
    EXPECT_EQ(Text("TextStatus"), QStringLiteral("Hidden"));
    EXPECT_FALSE(f.Busy());
}

TEST_F(ResumeWindowTest, AListThatCannotRecordTheResumeGetsTheFolderBack) {
    AddHidden(6, QStringLiteral("Locked"));
    // The trigger aborts every update of TBMAIN, so the move succeeds but recording it fails.
    test::RunSql(DatabasePath(),
                 "create trigger NoUpdate before update on TBMAIN begin select "
                 "raise(abort, 'the list is locked'); end");
    FormLocker& f = OpenRecording();
    SelectKey(6);
    const ino_t inode = InodeOf(Holding() + QStringLiteral("/Folder6"));
    boxes.calls.clear();

    f.ResumeSelected();

    // Same inode in the holding folder: the folder was moved back, not copied.
    EXPECT_EQ(InodeOf(Holding() + QStringLiteral("/Folder6")), inode);
    EXPECT_FALSE(QFile::exists(home.Home() + QStringLiteral("/Locked2")));
    EXPECT_EQ(Field(6, "STATUS"), QStringLiteral("1"));
    ASSERT_EQ(boxes.calls.size(), 2u);
    // The second box is the failure report; the first is the question.
    EXPECT_TRUE(boxes.calls[1].text.contains(QStringLiteral(" --- 20\r\n\r\n")));
    EXPECT_TRUE(boxes.calls[1].text.contains(QStringLiteral("moved back")));
    EXPECT_EQ(boxes.calls[1].icon, MsgIcon::None);
    // Its journal line came back with it.
    EXPECT_EQ(journal::Read(Holding()).count(QStringLiteral("Folder6")), 1u);
}

// A link planted as a holding entry never reaches the user's place: each
// command that takes folders out refuses it, and the link and what it points
// to stay as they were.
TEST_F(ResumeWindowTest, APlantedLinkAsAnEntryIsRefusedByEveryWayOut) {
    const struct {
        const char* command;
        // Each case runs one command through a member-function pointer on the open window.
        void (FormLocker::*run)();
    } cases[] = {
        {"unhide", &FormLocker::UnhideSelected},
        {"unhide all", &FormLocker::UnhideAll},
        {"resume selected", &FormLocker::ResumeSelected},
        {"resume all", &FormLocker::ResumeAll},
    };
    const QString target = home.MakeFolder(QStringLiteral("Elsewhere"));
    home.MakeFile(QStringLiteral("Elsewhere/theirs.txt"), "theirs");
    const QString place = home.Home() + QStringLiteral("/Mine");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // The list is rebuilt each pass with one hidden row, key 3, named Mine in the home.
        test::RunSql(DatabasePath(), "delete from TBMAIN");
        test::RunSql(DatabasePath(),
                     QStringLiteral("insert into TBMAIN values (3, 'Mine', '%1/', 1)")
                         .arg(home.Home())
                         .toUtf8()
                         .constData());
        QDir().mkpath(Holding());
        QFile::setPermissions(
            Holding(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString entry = Holding() + QStringLiteral("/Folder3");
        // Removes the previous pass's link, not its target, before a fresh link is planted.
        QFile::remove(entry);
        ASSERT_TRUE(QFile::link(target, entry));
        // A new window per pass, destroyed by form.reset() at the end, so each command starts from
        // a freshly read list.
        FormLocker& f = OpenRecording();
        SelectKey(3);
        boxes.calls.clear();
        (f.*c.run)();
        // If no box mentions the link, the failure message prints the last box's text.
        EXPECT_TRUE(std::any_of(boxes.calls.begin(), boxes.calls.end(), [](const MsgBoxCall& call) {
            return call.text.contains(QStringLiteral("symbolic link"));
        })) << (boxes.calls.empty() ? "" : boxes.calls.back().text.toStdString());
        // Only Resume All asks first, so its refusal is the second box.
        if (c.run == &FormLocker::ResumeAll) {
            // The walk's failure, shown by the window as it happens, after the question.
            ASSERT_GE(boxes.calls.size(), 2u);
            EXPECT_TRUE(boxes.calls[1].text.contains(
                QStringLiteral("\r\n\r\nResume this following folder failed:\r\n\r\n")));
            EXPECT_EQ(boxes.calls[1].title, QStringLiteral("Resume Failed"));
            EXPECT_EQ(boxes.calls[1].buttons, MsgButtons::OK);
            EXPECT_EQ(boxes.calls[1].icon, MsgIcon::Critical);
        }
        // Nothing was made at the row's place, the link still points where it did, and the
        // target's file is intact.
        EXPECT_FALSE(QFileInfo::exists(place));
        EXPECT_TRUE(QFileInfo(entry).isSymLink());
        EXPECT_EQ(QFileInfo(entry).symLinkTarget(), target);
        EXPECT_EQ(test::ReadAll(target + QStringLiteral("/theirs.txt")), QByteArray("theirs"));
        form.reset();
    }
}

TEST_F(ResumeWindowTest, AResumeInTheMiddleOfHideAllLeavesThatCommandRunning) {
    AddFolder(1, QStringLiteral("ToHide"));
    AddHidden(2, QStringLiteral("Taken"));
    // With Taken present, key 2 comes back as Taken2.
    home.MakeFolder(QStringLiteral("Taken"));  // its place is taken: resumed as Taken2
    FormLocker& f = OpenRecording();
    SelectKey(2);
    bool ranInside = false, stillBusy = false, stillBusyPointer = false;
    // Runs at the first events Hide All lets through, before its move.
    QTimer::singleShot(0, &f, [&] {
        ranInside = f.Busy();
        f.ResumeSelected();
        // The nested resume must leave Hide All's busy flag and wait cursor as they were.
        stillBusy = f.Busy();
        stillBusyPointer = f.cursor().shape() == Qt::WaitCursor;
    });

    f.HideAll();

    EXPECT_TRUE(ranInside);
    EXPECT_TRUE(stillBusy);
    EXPECT_TRUE(stillBusyPointer);
    // Both are cleared only once Hide All itself returns.
    EXPECT_FALSE(f.Busy());
    EXPECT_NE(f.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(Field(1, "STATUS"), QStringLiteral("1"));
    // The resumed row stays unhidden; Hide All hid only key 1.
    EXPECT_EQ(Field(2, "STATUS"), QStringLiteral("0"));
    EXPECT_EQ(Field(2, "FNAME"), QStringLiteral("Taken2"));
    EXPECT_TRUE(QFileInfo(home.Home() + QStringLiteral("/Taken2/file.txt")).isFile());
    ExpectListFollowsDisk();
}

TEST_F(ResumeWindowTest, ResumeAllEmptiesTheListAndNamesWhatItRecovered) {
    const QString a = AddHidden(1, QStringLiteral("Work/A"));
    const QString b = AddFolder(2, QStringLiteral("B"));
    FormLocker& f = OpenRecording();
    // Select takes a row index here, not a key.
    Select(1);

    f.ResumeAll();

    ASSERT_EQ(boxes.calls.size(), 1u);
    // The question shows the resume folder's name with the seconds as xx.
    EXPECT_EQ(boxes.calls[0].text,
              QStringLiteral("This operation will search all drives to find the hidden folders, "
                             "\r\n\r\nresume them to the folder: \r\n\r\n"
                             "\"Brackenvale_Resume_202612795xx/\"     \r\n\r\n"
                             "which is located at the root directory of each drive.\r\n\r\n"
                             "Do you want to continue ?"));
    EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Resume Folders"));
    EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(boxes.calls[0].buttons, MsgButtons::YesNo);
    // The entry keeps its holding name, Folder1, inside the resume folder, and the emptied holding
    // folder is removed.
    EXPECT_TRUE(QFileInfo(Resumed() + QStringLiteral("/Folder1/file.txt")).isFile());
    EXPECT_FALSE(QFile::exists(Holding()));
    // Made by hand with no journal: the list's rows named its entry.
    EXPECT_EQ(journal::Read(Resumed()).at(QStringLiteral("Folder1")), QFile::encodeName(a));
    EXPECT_EQ(opened, QStringList{Resumed()});
    // Visible folders are not touched; their rows are still dropped from the list.
    EXPECT_TRUE(QFileInfo(b).isDir());
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(Grid()->Rows(), 0);
    // An emptied list leaves no selection and a blank name field.
    EXPECT_EQ(f.SelectedKey(), 0);
    EXPECT_EQ(Text("TextFolder"), QString());
    EXPECT_FALSE(f.Busy());
}

// The kind the list records tells which resumed entries are encrypted: the
// box after the move names those alone and how to open one.
TEST_F(ResumeWindowTest, ResumeAllNamesTheEncryptedFoldersItBroughtBack) {
    AddHidden(1, QStringLiteral("Work/Vault"));
    AddHidden(2, QStringLiteral("Work/Plain"));
    // A TBKIND row for key 1 only; key 2 has none, so Folder2 is left out of the box.
    test::RunSql(DatabasePath(), "insert into TBKIND values (1, 1)");
    FormLocker& f = OpenRecording();

    f.ResumeAll();

    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[1].text,
              QStringLiteral("These resumed folders are encrypted, and they stay encrypted as "
                             "they were:\r\n      %1\r\n\r\nTo open one, make an empty folder "
                             "and run \"gocryptfs <folder> <empty folder>\" with its password.")
                  .arg(Resumed() + QStringLiteral("/Folder1")));
    EXPECT_EQ(boxes.calls[1].icon, MsgIcon::Information);
    EXPECT_TRUE(QFileInfo(Resumed() + QStringLiteral("/Folder1/file.txt")).isFile());
    EXPECT_EQ(RowCount(), 0);
}

// A desktop that cannot open the resume folder (no file manager) would leave
// the user not knowing where the folders came back: a box names it.
TEST_F(ResumeWindowTest, ResumeAllNamesTheResumeFolderTheDesktopCannotOpen) {
    AddHidden(1, QStringLiteral("Work/A"));
    // Open() keeps the throwing opener below instead of the recording one.
    FormLocker& f = Open();
    shell::SetOpener([](const QString&) {
        // The error's message ends up as the box's last paragraph.
        throw RuntimeError(5, QStringLiteral("No program is set up on this desktop to open it."));
    });

    f.ResumeAll();

    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[1].text,
              QStringLiteral("The resume folder could not be opened:\r\n\r\n") + Resumed() +
                  QStringLiteral("\r\n\r\nNo program is set up on this desktop to open it."));
    EXPECT_EQ(boxes.calls[1].buttons, MsgButtons::OK);
    EXPECT_EQ(boxes.calls[1].icon, MsgIcon::Exclamation);
    // A failed open changes nothing already done: the folder is moved and the list emptied.
    EXPECT_TRUE(QFileInfo(Resumed() + QStringLiteral("/Folder1/file.txt")).isFile());
    EXPECT_EQ(RowCount(), 0);
}

TEST_F(ResumeWindowTest, ResumeAllWithoutHoldingFoldersStillEmptiesTheList) {
    AddFolder(1, QStringLiteral("B"));
    FormLocker& f = OpenRecording();
    f.ResumeAll();
    // Only the question box appears: with nothing to move, no resume folder is made and nothing is
    // opened.
    EXPECT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(RowCount(), 0);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(QDir(home.Home())
                    .entryList({QStringLiteral("Brackenvale_Resume_*")}, QDir::AllEntries)
                    .isEmpty());
}

TEST_F(ResumeWindowTest, ResumeAllAnsweredNoChangesNothing) {
    AddHidden(1, QStringLiteral("A"));
    FormLocker& f = OpenRecording();
    // A queued No answers the single question.
    boxes.answers = {MsgAnswer::No};
    f.ResumeAll();
    EXPECT_EQ(RowCount(), 1);
    EXPECT_TRUE(QFileInfo(Holding() + QStringLiteral("/Folder1")).isDir());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ResumeWindowTest, AListThatCannotBeEmptiedIsReportedAfterTheMoves) {
    AddHidden(1, QStringLiteral("A"));
    // The trigger aborts every delete from TBMAIN, so the moves finish but the list cannot be
    // emptied.
    test::RunSql(DatabasePath(),
                 "create trigger NoDelete before delete on TBMAIN begin select "
                 "raise(abort, 'the list is locked'); end");
    FormLocker& f = OpenRecording();
    f.ResumeAll();
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_TRUE(boxes.calls[1].text.endsWith(QStringLiteral(" --- 29")));
    EXPECT_EQ(boxes.calls[1].icon, MsgIcon::None);
    // The moved folder stays in the resume folder and its row stays in the list.
    EXPECT_TRUE(QFileInfo(Resumed() + QStringLiteral("/Folder1")).isDir());
    EXPECT_EQ(RowCount(), 1);
    EXPECT_FALSE(f.Busy());
}

}  // namespace
}  // namespace bv
