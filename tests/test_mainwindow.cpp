// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QHelpEvent>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>

#include "hiding/holdingcheck.h"
#include "platform/events.h"
#include "security/cipher.h"
#include "startup/app/launch.h"
#include "startup/state.h"
#include "tests/hidingfixture.h"
#include "tests/support/filedialogs.h"
#include "tests/uifixture.h"

namespace bv {
namespace {

using test::UiTest;

// With an empty list, the tips panel shows, the detail fields are blank, nothing is selected (key
// 0) and the title carries the version.
TEST_F(UiTest, AnEmptyListShowsTheTipsAndAnEmptyPanel) {
    FormLocker& f = Open();
    EXPECT_EQ(Grid()->Rows(), 0);
    EXPECT_TRUE(Visible("TextTipLocker"));
    // The tip speaks of this system and names the recovery entry by its caption.
    EXPECT_EQ(Text("TextTipLocker"),
              QStringLiteral("Tips:\n\nFree Brackenvale has a recovery function, \nthis function "
                             "is used to resume the folders \non the occasion that the system is "
                             "\ncorrupted and the lock folder information \nhas lost. Just "
                             "click the menu \"Operate --> \nResume All Hidden Folders\".\n"));
    // The tip names this menu entry by its caption, so both texts are checked to agree.
    EXPECT_EQ(Find<QAction>("mnuResume_All_Lock_Folder")->text(),
              QStringLiteral("Resume All Hidden Folders"));
    EXPECT_EQ(Text("TextFolder"), QString());
    EXPECT_EQ(Text("TextPath"), QString());
    EXPECT_FALSE(Visible("ImageStatus"));
    EXPECT_EQ(f.SelectedKey(), 0);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Free Brackenvale  12.03"));
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(UiTest, TheNameColumnNarrowsFromEightRowsForTheScrollBar) {
    for (int key = 1; key <= 7; ++key) AddFolder(key, QStringLiteral("F%1").arg(key));
    Open();
    EXPECT_EQ(Grid()->Rows(), 7);
    EXPECT_EQ(Grid()->ColWidth(4), 2655);  // 2650 twips, as whole pixels
    EXPECT_FALSE(Visible("TextTipLocker"));
    AddFolder(8, QStringLiteral("F8"));
    // Refresh(true) reloads from the database, so the eighth row appears and the grid needs a
    // scroll bar.
    form->Refresh(true);
    // 2655 minus 2460 is 195: the space the name column gives up once the scroll bar appears.
    EXPECT_EQ(Grid()->ColWidth(4), 2460);
}

TEST_F(UiTest, SelectingARowOffersHideOrUnhideByItsState) {
    AddFolder(1, QStringLiteral("Visible"));
    // The third argument is the stored status; 1 marks a hidden folder, as the expectations below
    // show.
    AddFolder(2, QStringLiteral("Hidden"), 1);
    FormLocker& f = Open();
    // The first row is selected on load.
    EXPECT_EQ(f.SelectedKey(), 1);
    EXPECT_EQ(Text("TextFolder"), QStringLiteral("Visible"));
    EXPECT_EQ(Text("TextStatus"), QStringLiteral("Unhidden"));
    EXPECT_EQ(Text("TextPath"), home.Home() + QLatin1Char('/'));
    EXPECT_TRUE(Visible("ImageB"));
    EXPECT_FALSE(Visible("ImageU"));
    // Only the command that fits the folder's state is enabled: hide for a visible folder, unhide
    // for a hidden one.
    EXPECT_TRUE(Enabled("mnuLockSel"));
    EXPECT_FALSE(Enabled("mnuUnlockSel"));
    // Pictures are compared by pixmap cache key: the status image is the very pixmap of the unlock
    // image.
    EXPECT_EQ(PictureKey("ImageStatus"), PictureKey("ImageStatusUnLock"));

    // Select takes a zero-based grid row, so row 1 is the folder with key 2.
    Select(1);
    EXPECT_EQ(f.SelectedKey(), 2);
    EXPECT_EQ(f.SelectedName(), QStringLiteral("Hidden"));
    EXPECT_EQ(Text("TextStatus"), QStringLiteral("Hidden"));
    EXPECT_FALSE(Visible("ImageB"));
    EXPECT_TRUE(Visible("ImageU"));
    EXPECT_FALSE(Enabled("mnuLockSel"));
    EXPECT_TRUE(Enabled("mnuUnlockSel"));
    EXPECT_EQ(PictureKey("ImageStatus"), PictureKey("ImageStatusLock"));
    EXPECT_EQ(Grid()->CellPicture(1, 1).cacheKey(), PictureKey("ImageLocked"));
    EXPECT_EQ(Grid()->CellPicture(0, 1).cacheKey(), PictureKey("ImageUnlock"));
}

// The folder the commands take is the row the grid highlights: a row clicked
// off (Ctrl and a click) is selected no more, and Remove asks for one.
TEST_F(UiTest, ARowClickedOffIsNoLongerTheSelectedFolder) {
    AddFolder(1, QStringLiteral("First"));
    const QString second = AddFolder(2, QStringLiteral("Second"));
    FormLocker& f = Open();
    // Clicks the centre of column 4, where the folder name is shown.
    const auto click = [this](int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, modifiers,
                          Grid()->visualRect(Grid()->model()->index(row, 4)).center());
    };
    click(1, {});
    EXPECT_EQ(f.SelectedKey(), 2);
    EXPECT_EQ(Text("TextFolder"), QStringLiteral("Second"));

    // A Ctrl-click on the highlighted row clears the selection, so SelectedKey drops to 0 and the
    // details panel empties.
    click(1, Qt::ControlModifier);
    EXPECT_FALSE(Grid()->selectionModel()->hasSelection());
    EXPECT_EQ(f.SelectedKey(), 0);
    EXPECT_EQ(f.SelectedName(), QString());
    EXPECT_EQ(Text("TextFolder"), QString());
    // With nothing selected, Remove only asks for a folder; both rows and the folder on disk
    // remain.
    f.RemoveFolder();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, QStringLiteral("Please select a folder to be delete.  "));
    EXPECT_EQ(RowCount(), 2);
    EXPECT_TRUE(QFile::exists(second));

    click(1, {});
    EXPECT_EQ(f.SelectedKey(), 2);
    EXPECT_EQ(Text("TextFolder"), QStringLiteral("Second"));
}

TEST_F(UiTest, HideAndUnhideSelectedUpdateDiskRowAndDatabase) {
    // The value returned is the folder's full path on disk, here a nested path under home.
    const QString folder = AddFolder(4, QStringLiteral("Work/Plans"));
    FormLocker& f = Open();
    f.HideSelected();
    EXPECT_FALSE(QFile::exists(folder));
    // Hiding moves the folder into a backup folder under home, under a name made of "Folder" and
    // its key.
    EXPECT_TRUE(QFile::exists(home.Home() + QStringLiteral("/Backup6271395048/Folder4")));
    EXPECT_EQ(Status(4), 1);
    // Column 5 of the grid mirrors the stored status as text.
    EXPECT_EQ(Grid()->TextMatrix(0, 5), QStringLiteral("1"));
    EXPECT_EQ(Grid()->CellPicture(0, 1).cacheKey(), PictureKey("ImageLocked"));
    EXPECT_TRUE(Visible("ImageU"));
    EXPECT_EQ(Text("TextStatus"), QStringLiteral("Hidden"));

    f.UnhideSelected();
    EXPECT_TRUE(QFile::exists(folder));
    EXPECT_EQ(Status(4), 0);
    EXPECT_EQ(Grid()->TextMatrix(0, 5), QStringLiteral("0"));
    EXPECT_TRUE(Visible("ImageB"));
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(UiTest, ASelectedCommandDuringHideAllDoesNothingAndKeepsTheHourglass) {
    for (int key = 1; key <= 3; ++key) AddFolder(key, QStringLiteral("F%1").arg(key));
    FormLocker& f = Open();
    bool ranWhileBusy = false;
    Qt::CursorShape during = Qt::ArrowCursor;
    // The single shot runs from inside HideAll while it processes events, so it sees the window
    // busy. The selected commands called there must return without acting and without restoring
    // the arrow cursor.
    QTimer::singleShot(0, &f, [&] {
        ranWhileBusy = f.Busy();
        f.UnhideSelected();
        f.HideSelected();
        during = f.cursor().shape();
    });
    f.HideAll();
    EXPECT_TRUE(ranWhileBusy);
    EXPECT_EQ(during, Qt::WaitCursor);
    EXPECT_EQ(f.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(f.Busy());
    // All three folders end up hidden, so the Unhide called during the walk had no effect.
    for (int key = 1; key <= 3; ++key) EXPECT_EQ(Status(key), 1) << key;
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(UiTest, HideAllGoesOnPastAFolderInUse) {
    AddFolder(1, QStringLiteral("One"));
    const QString two = AddFolder(2, QStringLiteral("Two"));
    AddFolder(3, QStringLiteral("Three"));
    const QString open = home.MakeFile(QStringLiteral("Two/open.txt"));
    QFile holder(open);
    // Holding a file open in "Two" makes this process a holder of that folder.
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
    FormLocker& f = Open();
    f.HideAll();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.startsWith(
        QStringLiteral("One or more files in this folder is in using")));
    // The expected text names this process as the holder of the folder.
    EXPECT_EQ(boxes.calls[0].text, test::HidingTest::InUseWarningHeldByThis(two));
    EXPECT_EQ(Status(1), 1);
    // Only the held folder is skipped; the folders before and after it are hidden.
    EXPECT_EQ(Status(2), 0);
    EXPECT_EQ(Status(3), 1);
    EXPECT_TRUE(QFile::exists(open));
    EXPECT_EQ(Grid()->TextMatrix(1, 5), QStringLiteral("0"));
}

// The walk checks each folder against one look at the open files, taken when
// it starts; a folder a program took hold of after that is still kept.
TEST_F(UiTest, HideAllKeepsAFolderTakenHoldOfDuringTheWalk) {
    AddFolder(1, QStringLiteral("One"));
    const QString two = AddFolder(2, QStringLiteral("Two"));
    AddFolder(3, QStringLiteral("Three"));
    const QString late = home.MakeFile(QStringLiteral("Two/late.txt"));
    QFile holder(late);
    // The guard clears the hook on every exit, including a failed ASSERT, so the hook cannot
    // outlive this test.
    struct ClearHook {
        ~ClearHook() { SetAfterHideMoveHook({}); }
    } clearHook;
    // The hook runs after each folder is moved. After Folder1 it opens a file in "Two", which
    // happens after the walk's single look at the open files.
    SetAfterHideMoveHook([&](const QString& entry) {
        if (entry.endsWith(QStringLiteral("/Folder1"))) holder.open(QIODevice::ReadOnly);
    });
    FormLocker& f = Open();
    f.HideAll();
    ASSERT_TRUE(holder.isOpen());
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.startsWith(
        QStringLiteral("One or more files in this folder is in using")));
    // Even though the file was opened after that look, "Two" is kept and reported with the same
    // warning as a folder held from the start.
    EXPECT_EQ(boxes.calls[0].text, test::HidingTest::InUseWarningHeldByThis(two));
    EXPECT_EQ(Status(1), 1);
    EXPECT_EQ(Status(2), 0);
    EXPECT_EQ(Status(3), 1);
    EXPECT_TRUE(QFile::exists(late));
}

TEST_F(UiTest, AMenuShortcutRunsTheButtonsCommand) {
    const QString folder = AddFolder(1, QStringLiteral("Keys"));
    FormLocker& f = Open();
    // Shortcuts of the window reach it only while it is the active window, hence both calls before
    // the key clicks.
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(QFile::exists(folder));
    EXPECT_EQ(Status(1), 1);
    QTest::keyClick(&f, Qt::Key_U, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(folder));
    EXPECT_EQ(Status(1), 0);
}

TEST_F(UiTest, ClickingTheHideButtonHidesTheSelectedFolder) {
    const QString folder = AddFolder(1, QStringLiteral("Click"));
    Open();
    // After the click, Unhide (ImageU) takes the place of the Hide button.
    QTest::mouseClick(Find<QWidget>("ImageB"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(folder));
    EXPECT_TRUE(Visible("ImageU"));
}

TEST_F(UiTest, TheArrowRunsFromTheSelectedRowToTheDetails) {
    for (int key = 1; key <= 7; ++key) AddFolder(key, QStringLiteral("F%1").arg(key));
    Open();
    auto* stem = Find<LineShape>("Line2");
    auto* rise = Find<LineShape>("Line1");
    EXPECT_EQ(stem->Y1(), 1395);  // rows near the grid top point at the panel's top
    Select(3);
    // grid top 1080 + row top 3 * 630 (+ the frame) + half a row
    EXPECT_EQ(stem->Y1(), 1080 + 1905 + 315);
    // The stem is horizontal, and the rise starts at its height and ends at the fixed height 1515
    // by the panel.
    EXPECT_EQ(stem->Y2(), stem->Y1());
    EXPECT_EQ(rise->Y1(), stem->Y1());
    EXPECT_EQ(rise->Y2(), 1515);
}

TEST_F(UiTest, PressingHideOrUnhideLightsTheDetailsBorder) {
    AddFolder(1, QStringLiteral("Lit"));
    Open();
    auto* button = Find<PictureButton>("ImageB");
    auto* details = Find<RoundedPanel>("Shape1");
    // The signals are emitted directly, without a real press. The border is yellow while the
    // button is held and green once it is released.
    Q_EMIT button->MouseDown();
    EXPECT_EQ(details->BorderColor(), QColor(255, 255, 0));
    Q_EMIT button->MouseUp();
    EXPECT_EQ(details->BorderColor(), QColor(0, 192, 0));
}

TEST_F(UiTest, HoverShowsTheTipAndTheBackgroundEndsIt) {
    AddFolder(1, QStringLiteral("Tipped"));
    Open();
    QWidget* add = Find<QWidget>("ImageAdd");
    QWidget* remove = Find<QWidget>("ImageRemove");
    // Mouse moves are sent straight to each widget, so no real pointer is needed.
    QMouseEvent moveAdd(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(add, &moveAdd);
    EXPECT_EQ(Text("TextTip"), QStringLiteral("Add a folder to private folders list."));
    QMouseEvent moveRemove(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(remove, &moveRemove);
    EXPECT_EQ(Text("TextTip"),
              QStringLiteral("Remove the selected folder 'Tipped' from private folders list."));
    QMouseEvent background(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    // Moving over the background clears the tip.
    QApplication::sendEvent(Find<QWidget>("ClientArea"), &background);
    EXPECT_EQ(Text("TextTip"), QString());

    // The hide and unhide tips speak of the file manager.
    Select(0);
    for (const char* name : {"ImageB", "ImageU"}) {
        QWidget* button = Find<QWidget>(name);
        // Only one of the Hide and Unhide buttons is visible for a given folder; the hidden one is
        // passed over.
        if (!button->isVisible()) continue;
        QMouseEvent over(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &over);
        EXPECT_TRUE(Text("TextTip").endsWith(QStringLiteral("visible in the file manager")))
            << name << ": " << Text("TextTip").toStdString();
    }
}

// The query inserts 32769 rows. Zero-based rows 0 to 32767 hold 32768 of them, and the next index
// no longer fits a signed 16-bit value, so the fill stops there.
TEST_F(UiTest, AListPastTheSixteenBitRowIndexIsReportedWithWhatWasFilled) {
    test::RunSql(DatabasePath(),
                 "with recursive n(k) as (select 1 union all select k + 1 from n where k < 32769) "
                 "insert into TBMAIN select k, 'F' || k, '/p/', 0 from n");
    Open();
    ASSERT_EQ(boxes.calls.size(), 1u);
    // The box ends with the number 32 after " --- ".
    EXPECT_EQ(boxes.calls[0].text, QStringLiteral("Overflow --- 32"));
    EXPECT_TRUE(Grid()->isVisibleTo(form.get()));
    // Row index 32767 holds key 32768, the last row filled; index 32768 stays empty.
    EXPECT_EQ(Grid()->TextMatrix(32767, 4), QStringLiteral("F32768"));
    EXPECT_EQ(Grid()->TextMatrix(32768, 4), QString());
}

TEST_F(UiTest, ClosingTheMainWindowClosesTheProgramsOtherWindows) {
    Open();
    QWidget other;
    other.setWindowTitle(QStringLiteral(" Customer Support"));
    other.show();
    // The window deletes itself once closed, so ownership leaves form first to avoid a second
    // delete.
    FormLocker* f = form.release();  // it deletes itself once closed
    f->close();
    EXPECT_FALSE(other.isVisible());
    // Runs the pending deferred deletes, so the window is destroyed before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window with the keyboard alone: Tab goes from the grid through the
// buttons in reading order and back, and Space presses the one with focus.
TEST_F(UiTest, TabWalksTheButtonsAndSpacePressesThem) {
    AddFolder(1, QStringLiteral("Keys"));
    Open();
    form->activateWindow();
    Grid()->setFocus();
    QStringList walked;
    // Seven Tabs pass the six reachable buttons and come back to the grid. ImageU is hidden while
    // the folder is visible and so is never reached.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, (QStringList{QStringLiteral("ImageOpen"), QStringLiteral("ImageB"),
                                   QStringLiteral("ImageAdd"), QStringLiteral("ImageRemove"),
                                   QStringLiteral("ImageHideAll"), QStringLiteral("ImageUnhideAll"),
                                   QStringLiteral("MSHFlexGrid1")}));

    // Space on Hide hides the folder; focus and tip follow the keyboard.
    auto* hide = Find<PictureButton>("ImageB");
    // Keyboard focus shows the same tip that hovering shows.
    hide->setFocus();
    EXPECT_EQ(Text("TextTip"),
              QStringLiteral("Hide the selected folder, it will not visible in the file manager"));
    QTest::keyClick(hide, Qt::Key_Space);
    EXPECT_EQ(Status(1), 1);
    auto* unhide = Find<PictureButton>("ImageU");
    ASSERT_TRUE(unhide->isVisible());
    unhide->setFocus();
    // Return presses the focused button as Space does.
    QTest::keyClick(unhide, Qt::Key_Return);
    EXPECT_EQ(Status(1), 0);
    EXPECT_TRUE(boxes.calls.empty());
}

// Screen readers see every picture button as a button named by its caption
// and described by its tip.
TEST_F(UiTest, EveryPictureButtonIsANamedButtonForScreenReaders) {
    Open();
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {{"ImageOpen", "Open"},
                   {"ImageB", "Hide"},
                   {"ImageU", "Unhide"},
                   {"ImageAdd", "Add"},
                   {"ImageRemove", "Remove"},
                   {"ImageHideAll", "Hide All"},
                   {"ImageUnhideAll", "Unhide All"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        // Qt builds the accessible interface for the widget; the role, name and description all
        // come from it.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Find<QWidget>(b.name));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Button);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromLatin1(b.caption));
        EXPECT_FALSE(face->text(QAccessible::Description).isEmpty());
        // The buttons must take focus so keyboard users can reach them.
        EXPECT_TRUE(face->state().focusable);
    }
}

// The grid's columns of no width are hidden: the arrow keys never put the
// current cell in one, and no line is drawn for them.
TEST_F(UiTest, TheKeyboardNeverEntersTheGridsHiddenColumns) {
    AddFolder(1, QStringLiteral("Left"));
    AddFolder(2, QStringLiteral("Right"));
    Open();
    FlexGrid* grid = Grid();
    int hidden = 0;
    for (int col = 0; col < grid->Cols(); ++col) {
        // Only columns of zero width are checked, and each must also be hidden.
        if (grid->ColWidth(col) > 0) continue;
        EXPECT_TRUE(grid->isColumnHidden(col)) << col;
        ++hidden;
    }
    // At least one hidden column must exist, or the key walk below would prove nothing.
    EXPECT_GT(hidden, 0);
    grid->setFocus();
    // The keys push past both ends of a row, change rows and jump to the row's first and last
    // cells.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right,
                        Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Home, Qt::Key_End}) {
        QTest::keyClick(grid, key);
        EXPECT_FALSE(grid->isColumnHidden(grid->Col())) << grid->Col();
    }
}

// A folder name too long for the details panel is shortened in the middle,
// never cut mid-letter, with the whole name as its tooltip.
TEST_F(UiTest, ALongFolderNameIsElidedWithTheWholeNameInItsTooltip) {
    const QString name =
        QStringLiteral("Accounts and tax returns of the years 2019 to 2026, scanned letters");
    AddFolder(1, name);
    AddFolder(2, QStringLiteral("Short"));
    Open();
    auto* box = Find<QLineEdit>("TextFolder");
    const QString shown = box->text();
    EXPECT_NE(shown, name);
    // U+2026 is the one-character ellipsis that marks where the name was shortened.
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Accounts"))) << shown.toStdString();
    // The shortened text must fit the box less 8 pixels, leaving room for its frame.
    EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(shown), box->width() - 8);
    EXPECT_EQ(box->toolTip(), name);
    // The shortening is only for display.
    EXPECT_EQ(form->SelectedName(), name);  // the commands still take the whole name

    Select(1);
    EXPECT_EQ(box->text(), QStringLiteral("Short"));
    // A name that fits gets no tooltip, and the tooltip from the previous folder is cleared.
    EXPECT_EQ(box->toolTip(), QString());
}

// In the grid too: a name the grid shortens shows whole as the cell's
// tooltip; one that fits has none.
TEST_F(UiTest, AShortenedNameInTheGridShowsWholeAsItsTooltip) {
    const QString name =
        QStringLiteral("Accounts and tax returns of the years 2019 to 2026, scanned letters");
    AddFolder(1, name);
    AddFolder(2, QStringLiteral("Short"));
    Open();
    FlexGrid* grid = Grid();
    // Sends a tooltip help event at the centre of the row's name cell. It returns the tooltip then
    // shown, or an empty string if none is shown.
    const auto tipAt = [grid](int row) {
        const QPoint at = grid->visualRect(grid->model()->index(row, 4)).center();
        QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(1), QString());  // asked first: a tip once shown lingers a moment
    EXPECT_EQ(tipAt(0), name);
}

// Whatever runs over the window, the highlighted row, the details panel and
// the commands name one folder: the one selected, while it is listed.
TEST_F(UiTest, TheHighlightedRowTheDetailsAndTheCommandsNameOneFolder) {
    struct Door {
        const char* name;
        std::function<void(FormLocker&, const QString& home)> run;
    };
    // Each entry runs something over the window that could move the selection, the highlighted row
    // or the details panel away from one another.
    const Door doors[] = {
        {"About", [](FormLocker& f, const QString&) { f.ShowAbout(); }},
        {"Backup",
         [](FormLocker& f, const QString& home) {
             // The recorder answers the save dialog with a path, so Backup runs without a real
             // dialog.
             test::FileDialogRecorder dialogs;
             dialogs.answers = {home + QStringLiteral("/Saved.prv")};
             f.Backup();
         }},
        {"a refresh that keeps the selection",
         [](FormLocker& f, const QString&) { f.Refresh(false); }},
        {"a command", [](FormLocker& f, const QString&) { f.HideSelected(); }},
    };
    for (int key = 1; key <= 3; ++key) AddFolder(key, QStringLiteral("F%1").arg(key));
    for (const Door& door : doors) {
        SCOPED_TRACE(door.name);
        // Each entry gets a fresh window with row 1 (key 2) selected, so no entry depends on the
        // one before.
        Open();
        Select(1);
        ASSERT_EQ(form->SelectedKey(), 2);
        door.run(*form, home.Home());
        // The grid's current row is mapped through the folder list to find which folder is
        // actually highlighted.
        const FolderRow highlighted = form->Folders().RowAt(Grid()->currentIndex().row());
        EXPECT_EQ(highlighted.key, 2);
        EXPECT_EQ(form->SelectedKey(), 2);
        EXPECT_EQ(Text("TextFolder"), QStringLiteral("F2"));
        ASSERT_TRUE(form->SelectedFolder().has_value());
        EXPECT_EQ(form->SelectedFolder()->key, 2);
        boxes.calls.clear();
        // Resetting form destroys the window before the next entry opens a new one.
        form.reset();
    }
}

}  // namespace
}  // namespace bv
