// SPDX-License-Identifier: GPL-3.0-or-later
// The list follows the disk: whatever is clicked, removed or reopened while a
// command lets pending events run, and whatever fails after a folder moved,
// every folder ends at its place or in its holding entry and its row says which.
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <future>

#include "hiding/journal.h"
#include "platform/database.h"
#include "platform/texts.h"
#include "tests/support/sqlitefile.h"
#include "tests/uifixture.h"

namespace bv {
namespace {

class ListFollowsDiskTest : public test::UiTest {
protected:
    ~ListFollowsDiskTest() override { db::SetBusyTimeout(8000); }

    QString Entry(int key) const {
        return home.Home() + QStringLiteral("/Backup6271395048/Folder") + QString::number(key);
    }
    // A fresh list and holding folder for the next case of a table.
    void StartAfresh() {
        form.reset();
        test::RunSql(DatabasePath(), "delete from TBMAIN");
        QDir(home.Home() + QStringLiteral("/Backup6271395048")).removeRecursively();
        boxes.calls.clear();
    }
    void ChooseInPicker(const QString& chosen) {
        shell::SetFolderPicker([chosen](const QString&) { return chosen; });
    }
    // Runs `action` at the first pending-events pass of whatever runs next.
    void During(std::function<void()> action) {
        QTimer::singleShot(0, form.get(), std::move(action));
    }
};

// One command per case, each with a click on another row while it runs.
struct ClickCase {
    const char* name;
    int hiddenAtStart;  // STATUS of the three folders at the start
    void (FormLocker::*command)();
    int expectedStatus;  // of the folders the command works on
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class ClickDuringCommandTest : public ListFollowsDiskTest,
                               public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickDuringCommandTest, RecordsAgainstTheFolderItStartedWith) {
    const ClickCase& c = GetParam();
    for (int key = 1; key <= 3; ++key)
        AddFolder(key, QStringLiteral("F%1").arg(key), c.hiddenAtStart);
    FormLocker& f = Open();
    During([this] { Select(2); });
    (f.*c.command)();
    ExpectListFollowsDisk();
    EXPECT_EQ(Status(1), c.expectedStatus);
    if (c.command == &FormLocker::HideSelected || c.command == &FormLocker::UnhideSelected) {
        EXPECT_EQ(Status(3), c.hiddenAtStart);  // the clicked row was not touched
        EXPECT_EQ(f.SelectedKey(), 3);          // and it stays the selected one
        EXPECT_EQ(Text("TextFolder"), QStringLiteral("F3"));
    } else {
        EXPECT_EQ(Status(3), c.expectedStatus);
    }
    EXPECT_TRUE(boxes.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ClickDuringCommandTest,
    ::testing::Values(ClickCase{"HideSelected", 0, &FormLocker::HideSelected, 1},
                      ClickCase{"UnhideSelected", 1, &FormLocker::UnhideSelected, 0},
                      ClickCase{"HideAll", 0, &FormLocker::HideAll, 1},
                      ClickCase{"UnhideAll", 1, &FormLocker::UnhideAll, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListFollowsDiskTest, AClickDuringAddLeavesTheNewFolderListedAndSelected) {
    AddFolder(1, QStringLiteral("One"));
    AddFolder(2, QStringLiteral("Two"));
    FormLocker& f = Open();
    ChooseInPicker(home.MakeFolder(QStringLiteral("New")));
    During([this] { Select(1); });
    f.AddFolder();
    ExpectListFollowsDisk();
    EXPECT_EQ(Status(3), 1);
    EXPECT_EQ(Status(1), 0);
    EXPECT_EQ(Status(2), 0);
    EXPECT_EQ(f.SelectedKey(), 3);
    EXPECT_TRUE(boxes.calls.empty());
}

// The question would name one folder and the delete hit the row being walked.
TEST_F(ListFollowsDiskTest, RemoveAndAddDoNothingWhileAWalkRuns) {
    for (int key = 1; key <= 3; ++key) AddFolder(key, QStringLiteral("F%1").arg(key));
    FormLocker& f = Open();
    bool picked = false;
    shell::SetFolderPicker([&](const QString&) {
        picked = true;
        return QString();
    });
    During([&] {
        f.RemoveFolder();
        f.AddFolder();
        f.OpenFolder();
    });
    f.HideAll();
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_FALSE(picked);
    EXPECT_EQ(RowCount(), 3);
    ExpectListFollowsDisk();
    for (int key = 1; key <= 3; ++key) EXPECT_EQ(Status(key), 1) << key;
}

// A drive that is not mounted, or a folder deleted outside the program: the
// walk leaves its row as it was and names it once at the end.
TEST_F(ListFollowsDiskTest, AWalkKeepsTheStateOfAFolderFoundInNeitherPlace) {
    struct Case {
        int status;
        void (FormLocker::*command)();
    };
    for (const Case& c : {Case{0, &FormLocker::HideAll}, Case{1, &FormLocker::UnhideAll}}) {
        SCOPED_TRACE(c.status);
        const int here = 10 * c.status + 1, missing = here + 1;
        StartAfresh();
        AddFolder(here, QStringLiteral("Here%1").arg(c.status), c.status);
        const QString gone = AddFolder(missing, QStringLiteral("Gone%1").arg(c.status), c.status);
        QDir(c.status ? Entry(missing) : gone).removeRecursively();
        FormLocker& f = Open();
        boxes.calls.clear();
        (f.*c.command)();
        EXPECT_EQ(Status(here), 1 - c.status);
        EXPECT_EQ(Status(missing), c.status);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("      ") + gone + CrLf))
            << boxes.calls[0].text;
        EXPECT_FALSE(boxes.calls[0].text.contains(QStringLiteral("Here")));
        EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Warning"));
        ExpectListFollowsDisk();
    }
}

// Another program moved the folder into its holding entry after the list was
// shown: the row still says visible, but removing it would drop the only
// record of where the folder came from.
TEST_F(ListFollowsDiskTest, RemoveRefusesARowWhoseFolderIsInItsHoldingEntry) {
    const QString folder = AddFolder(1, QStringLiteral("Moved"));
    FormLocker& f = Open();
    QDir().mkpath(home.Home() + QStringLiteral("/Backup6271395048"));
    QFile::setPermissions(home.Home() + QStringLiteral("/Backup6271395048"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(QDir().rename(folder, Entry(1)));
    f.RemoveFolder();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, QStringLiteral("Please first unhide this folder.  "));
    EXPECT_EQ(RowCount(), 1);
}

// What a killed process or a power cut leaves behind is repaired when the
// list is filled, announced once, and no folder moves.
TEST_F(ListFollowsDiskTest, TheListFollowsTheDiskAtLoad) {
    const QString stillHidden = AddFolder(1, QStringLiteral("InHolding"));
    const QString backHome = AddFolder(2, QStringLiteral("BackHome"), 1);
    const QString away = AddFolder(3, QStringLiteral("Away"), 1);
    QDir().mkpath(home.Home() + QStringLiteral("/Backup6271395048"));
    QFile::setPermissions(home.Home() + QStringLiteral("/Backup6271395048"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(QDir().rename(stillHidden, Entry(1)));  // marked visible, is hidden
    ASSERT_TRUE(QDir().rename(Entry(2), backHome));     // marked hidden, is back
    QDir(Entry(3)).removeRecursively();                 // found nowhere: left alone
    const QString unlisted = home.Home() + QStringLiteral("/Work/No Row");
    home.MakeFolder(QStringLiteral("Backup6271395048/Folder9"));  // an add killed before its commit
    journal::Record(home.Home() + QStringLiteral("/Backup6271395048"), QStringLiteral("Folder9"),
                    unlisted, QString());
    home.MakeFolder(QStringLiteral("Backup6271395048/Folder8"));  // no line: not ours to list

    FormLocker& f = Open();
    EXPECT_EQ(Status(1), 1);
    EXPECT_EQ(Status(2), 0);
    EXPECT_EQ(Status(3), 1);
    EXPECT_EQ(Status(9), 1);
    EXPECT_EQ(test::QueryText(DatabasePath(), "select OLDPATH || FNAME from TBMAIN where RKEY = 9"),
              unlisted);
    EXPECT_EQ(RowCount(), 4);
    EXPECT_EQ(Grid()->Rows(), 4);
    EXPECT_EQ(f.SelectedKey() != 0, true);
    ASSERT_EQ(boxes.calls.size(), 1u);
    const QString text = boxes.calls[0].text;
    EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Information);
    EXPECT_TRUE(text.contains(
        QStringLiteral("Now hidden (found in their holding folder):\r\n      ") + stillHidden))
        << text;
    EXPECT_TRUE(
        text.contains(QStringLiteral("Now unhidden (found at their place):\r\n      ") + backHome));
    EXPECT_TRUE(text.contains(QStringLiteral("      ") + unlisted));
    EXPECT_FALSE(text.contains(away));
    EXPECT_TRUE(QFileInfo(Entry(1)).isDir());  // nothing moved
    EXPECT_TRUE(QFileInfo(backHome).isDir());

    // A second start has nothing left to repair.
    form.reset();
    boxes.calls.clear();
    Open();
    EXPECT_TRUE(boxes.calls.empty());
}

// The window shows the list as read at once and checks it beside: until the
// check is written, commands wait; then the row follows the disk and the box
// says so.
TEST_F(ListFollowsDiskTest, TheListShowsAtOnceAndCommandsWaitForItsCheck) {
    const QString folder = AddFolder(1, QStringLiteral("InHolding"));
    AddFolder(2, QStringLiteral("Other"));
    QDir().mkpath(home.Home() + QStringLiteral("/Backup6271395048"));
    QFile::setPermissions(home.Home() + QStringLiteral("/Backup6271395048"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(QDir().rename(folder, Entry(1)));  // marked visible, is hidden
    form = std::make_unique<FormLocker>(session);
    form->show();
    // Before any event: the rows as read, the check not yet written.
    EXPECT_EQ(Grid()->Rows(), 2);
    EXPECT_FALSE(form->LoadChecked());
    EXPECT_TRUE(form->Busy());
    form->HideAll();  // waits for the check, then runs
    EXPECT_TRUE(QFileInfo(home.Home() + QStringLiteral("/Other")).isDir());
    EXPECT_EQ(Status(1), 0);
    test::WaitForLoadCheck(*form);
    EXPECT_FALSE(form->Busy());
    EXPECT_EQ(Status(1), 1);
    EXPECT_EQ(Status(2), 1);
    const FolderGrid& shown = form->Folders();
    EXPECT_TRUE(shown.RowAt(shown.RowOfKey(1)).hidden);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("Now hidden")));
}

// Commands pressed while the list is checked at load are not lost: each runs
// once the check is done, once, in the order pressed, on the folder selected
// when it was pressed, though a command before it refreshed the list. The
// check is held open until everything has been pressed.
TEST_F(ListFollowsDiskTest, CommandsPressedDuringTheCheckRunAfterItInOrder) {
    AddFolder(1, QStringLiteral("One"));
    AddFolder(2, QStringLiteral("Two"));
    const QString three = AddFolder(3, QStringLiteral("Three"));
    const QString chosen = home.MakeFolder(QStringLiteral("Chosen"));
    int picked = 0;
    shell::SetFolderPicker([&](const QString&) {
        ++picked;
        return chosen;
    });
    std::promise<void> release;
    FormLocker::SetLoadCheckHook([held = release.get_future().share()] { held.wait(); });
    form = std::make_unique<FormLocker>(session);
    form->show();
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    QApplication::processEvents();
    FormLocker::SetLoadCheckHook({});

    QTest::mouseClick(Find<QWidget>("ImageAdd"), Qt::LeftButton);
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);  // Unhide All
    Select(form->Folders().RowOfKey(3));
    QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);  // Hide the Selected Folder
    QApplication::processEvents();
    EXPECT_FALSE(form->LoadChecked());
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(RowCount(), 3);
    EXPECT_TRUE(QFileInfo(three).isDir());
    // The window shows that it is busy meanwhile.
    EXPECT_EQ(form->cursor().shape(), Qt::WaitCursor);

    release.set_value();
    test::WaitForLoadCheck(*form);

    EXPECT_EQ(picked, 1);
    ASSERT_EQ(RowCount(), 4);
    EXPECT_EQ(test::QueryText(DatabasePath(), "select STATUS from TBMAIN where FNAME = 'Chosen'"),
              QStringLiteral("0"));  // added and hidden, then unhidden by Unhide All
    EXPECT_TRUE(QFileInfo(chosen).isDir());
    EXPECT_EQ(Status(1), 0);
    EXPECT_EQ(Status(2), 0);
    EXPECT_EQ(Status(3), 1);
    EXPECT_FALSE(QFileInfo(three).exists());
    EXPECT_NE(form->cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(boxes.calls.empty()) << boxes.calls[0].text.toStdString();
    ExpectListFollowsDisk();
}

// Unhide All after a kill would otherwise warn of "a same folder" that is the
// user's own folder, back at its place.
TEST_F(ListFollowsDiskTest, UnhideAllRepairsFirstAndWarnsOfNoSameFolder) {
    const QString back = AddFolder(1, QStringLiteral("Back"), 1);
    const QString hidden = AddFolder(2, QStringLiteral("Hidden"), 1);
    FormLocker& f = Open();
    ASSERT_TRUE(QDir().rename(Entry(1), back));
    f.UnhideAll();
    ASSERT_EQ(boxes.calls.size(), 1u) << boxes.calls[0].text;
    EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("Now unhidden")));
    EXPECT_EQ(Status(1), 0);
    EXPECT_EQ(Status(2), 0);
    EXPECT_TRUE(QFileInfo(hidden).isDir());
    ExpectListFollowsDisk();
}

// The list cannot be written after the move (another program holds the
// database past the timeout): the folder goes back and the box says so.
TEST_F(ListFollowsDiskTest, AFailingMarkUndoesTheMoveAndSaysSo) {
    struct Case {
        const char* name;
        int status;
        void (FormLocker::*command)();
        int number;
    };
    db::SetBusyTimeout(50);
    int key = 0;
    for (const Case& c : {Case{"hide", 0, &FormLocker::HideSelected, 10},
                          Case{"unhide", 1, &FormLocker::UnhideSelected, 20},
                          Case{"hide all", 0, &FormLocker::HideAll, 2701},
                          Case{"unhide all", 1, &FormLocker::UnhideAll, 30}}) {
        SCOPED_TRACE(c.name);
        ++key;
        StartAfresh();
        const QString folder = AddFolder(key, QStringLiteral("Held%1").arg(c.number), c.status);
        FormLocker& f = Open();
        boxes.calls.clear();
        {
            test::HeldWrite writer(DatabasePath());
            (f.*c.command)();
        }
        EXPECT_EQ(Status(key), c.status);
        EXPECT_EQ(QFileInfo::exists(folder), c.status == 0);
        EXPECT_EQ(QFileInfo::exists(Entry(key)), c.status == 1);
        ASSERT_EQ(boxes.calls.size(), 1u);
        const QString text = boxes.calls[0].text;
        EXPECT_TRUE(
            text.startsWith(QStringLiteral("database is locked --- %1\r\n\r\n").arg(c.number)))
            << text;
        EXPECT_TRUE(text.contains(QStringLiteral("moved back and left as it was")));
        EXPECT_TRUE(text.endsWith(folder));
        ExpectListFollowsDisk();
    }
}

TEST_F(ListFollowsDiskTest, AnAddWhoseCommitFailsLeavesTheFolderUnlisted) {
    test::FillableDrive drive(DatabasePath());
    if (!drive.Mounted()) GTEST_SKIP() << "cannot mount a small drive to fill (needs root)";
    FormLocker& f = Open();
    const QString folder = home.MakeFolder(QStringLiteral("Chosen"));
    ChooseInPicker(folder);
    // Nothing of the add writes to the database's drive before the commit.
    ASSERT_TRUE(drive.Fill());
    f.AddFolder();
    drive.Empty();
    EXPECT_EQ(RowCount(), 0);
    EXPECT_TRUE(QFileInfo::exists(folder));
    EXPECT_FALSE(QFileInfo::exists(Entry(1)));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.startsWith(QStringLiteral("database or disk is full --- 9")))
        << boxes.calls[0].text;
    EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("moved back and left as it was")));
    EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Critical);
    // The connection is usable again: the next add lists the folder.
    boxes.calls.clear();
    f.AddFolder();
    EXPECT_EQ(Status(1), 1);
    ExpectListFollowsDisk();
    EXPECT_TRUE(boxes.calls.empty());
}

// Another program reading the list (a second window, a backup tool, a
// database browser) holds a read transaction all along: the commits that
// record the moves go on beside it.
TEST_F(ListFollowsDiskTest, AReaderHoldingTheListNeverStopsAddOrHideAll) {
    db::SetBusyTimeout(50);  // a block shows as a failure, not as a long wait
    for (int key = 1; key <= 3; ++key) AddFolder(key, QStringLiteral("F%1").arg(key));
    FormLocker& f = Open();
    ChooseInPicker(home.MakeFolder(QStringLiteral("Chosen")));
    {
        test::HeldRead reader(DatabasePath());
        f.AddFolder();
        f.HideAll();
    }
    EXPECT_TRUE(boxes.calls.empty()) << boxes.calls[0].text;
    EXPECT_EQ(RowCount(), 4);
    for (int key = 1; key <= 4; ++key) EXPECT_EQ(Status(key), 1) << key;
    ExpectListFollowsDisk();
}

// The window reopens its connection when another process changed the store.
TEST_F(ListFollowsDiskTest, AReopenBetweenTwoRowsDoesNotBreakTheWalk) {
    for (int key = 1; key <= 3; ++key) AddFolder(key, QStringLiteral("F%1").arg(key));
    FormLocker& f = Open();
    During([&] { f.ReopenFolderDatabase(); });
    f.HideAll();
    EXPECT_TRUE(boxes.calls.empty());
    for (int key = 1; key <= 3; ++key) EXPECT_EQ(Status(key), 1) << key;
    ExpectListFollowsDisk();
}

// A reopen in the middle of an add loses its uncommitted row: the folder must
// not stay hidden without one.
TEST_F(ListFollowsDiskTest, AReopenDuringAddMovesTheFolderBack) {
    FormLocker& f = Open();
    const QString folder = home.MakeFolder(QStringLiteral("Chosen"));
    ChooseInPicker(folder);
    During([&] { f.ReopenFolderDatabase(); });
    f.AddFolder();
    EXPECT_EQ(RowCount(), 0);
    EXPECT_TRUE(QFileInfo::exists(folder));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("moved back and left as it was")));
    ExpectListFollowsDisk();
}

TEST_F(ListFollowsDiskTest, ClickingTheCurrentRowShowsItInTheDetails) {
    AddFolder(1, QStringLiteral("First"));
    AddFolder(2, QStringLiteral("Second"));
    FormLocker& f = Open();
    Select(1);
    f.Refresh(false);  // row 0 is current again; the panel still shows Second
    EXPECT_EQ(Text("TextFolder"), QStringLiteral("Second"));
    QWidget* viewport = Grid()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {},
                      Grid()->visualRect(Grid()->model()->index(0, 4)).center());
    EXPECT_EQ(Text("TextFolder"), QStringLiteral("First"));
    EXPECT_EQ(f.SelectedKey(), 1);
}

TEST(Clock, ShowsTheSeconds) {
    const QString text = GeneralDateTime(QDateTime(QDate(2026, 12, 12), QTime(9, 5, 3)));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b0?9:05:03\\b")))) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("12"))) << text;
}

}  // namespace
}  // namespace bv
