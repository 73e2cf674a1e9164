// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "hiding/commandguard.h"
#include "hiding/hidecommands.h"
#include "hiding/repair.h"
#include "platform/widgets/dialogsupport.h"
#include "store/folderdb.h"
#include "store/session.h"
#include "ui/outcomewords.h"

class QAction;
class QDateTime;
class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QTimer;

namespace bv {

class FlexGrid;
class FolderGrid;
class LineShape;
class PictureButton;
class RoundedPanel;

// The main window: the folder grid, the details panel with Open and
// Hide/Unhide, the list operations, the tip box with its clock, and the menus.
class FormLocker : public QMainWindow, public FolderListHost {
    Q_OBJECT
public:
    // `session`: what the login opened (the password in use and whether it is
    // the initial one); opened directly, the stored password only.
    explicit FormLocker(const Session& session, QWidget* parent = nullptr);
    ~FormLocker() override;

    // The folders the grid shows, as row records.
    const FolderGrid& Folders() const { return *folders_; }

    // The password in use, as the login gave it and a change or restore left it.
    const Session& WindowSession() const { return session_; }

    // Runs each time the window becomes the program's active window: on first
    // show and whenever one of the program's own dialogs closes over it.
    void Form_Activate();

    // The selection record, read from the grid's selection: the row (-1
    // when none), its folder's key (0 when none) and name.
    int SelectedRow() const;
    int SelectedKey() const;
    QString SelectedName() const;
    // While one command runs, the others do nothing.
    bool Busy() const { return guard_.Busy(); }
    // The rows shown at load have been checked against the disk. A command
    // pressed before waits for it, and runs once it is done.
    bool LoadChecked() const { return loadChecked_; }
    // Runs on the load check's own thread before it looks at the disk. A
    // check is over in an instant, so tests hold it open here while they
    // press commands; nothing else sets it. An empty function clears it.
    static void SetLoadCheckHook(std::function<void()> hook);

    // The grid: rebuilt from the database, a row selected, the details shown:
    // the first row, or with `selectFirst` false the folder selected before
    // while it is still listed. The list read afresh, or the rows just read
    // when they are given.
    void Refresh(bool selectFirst, std::optional<std::vector<FolderRow>> rows = std::nullopt);
    void RowSelection();

    // Closes the connection and opens the folder store again (another process
    // changed it); the commands take the new connection at their next statement.
    void ReopenFolderDatabase();

    // One poll of the instance mailbox (the Timer2 tick): reloads the database,
    // and the list on a refresh request, then empties the mailbox.
    void Timer2_Timer();

    // The folder commands of the buttons and menus.
    void HideSelected() {
        if (!WaitsForLoadCheck(&FormLocker::HideSelected)) hideCommands_.HideSelected(Reporter());
    }
    void UnhideSelected() {
        if (!WaitsForLoadCheck(&FormLocker::UnhideSelected))
            hideCommands_.UnhideSelected(Reporter());
    }
    void HideAll() {
        if (!WaitsForLoadCheck(&FormLocker::HideAll)) hideCommands_.HideAll(Reporter());
    }
    void UnhideAll() {
        if (!WaitsForLoadCheck(&FormLocker::UnhideAll)) hideCommands_.UnhideAll(Reporter());
    }
    void AddFolder();
    // A new encrypted folder, listed visible, its recovery key shown once;
    // and a new password for the selected one.
    void NewEncryptedFolder();
    void ChangeEncryptedPassword();
    void RemoveFolder();
    void OpenFolder();

    // Recovery: the selected hidden folder to a free name beside its place,
    // and every holding folder of every drive to a resume folder.
    void ResumeSelected();
    void ResumeAll();
    // "Hide All When the Screen Locks": on starts the watcher at once and
    // with every session; off ends it.
    void SetHideAllOnLock(bool on);
    // Where Resume All put a holding folder's entries, in the file manager.
    void OpenResumeFolder(const QString& folder);
    // The folder store saved to and brought back from a backup file.
    void Backup();
    void Restore();
    // Help, links, support and about.
    void ShowHowTo();
    void ShowContents();
    void ShowWeb();
    void ShowEmail();
    void ShowAbout();

    // FolderListHost
    std::shared_ptr<db::Database> FolderDatabase() override;
    db::Workspace& FolderWorkspace() override { return *workspace_; }
    const StoreLocation& FolderLocation() const override { return session_.location; }
    std::optional<FolderRow> SelectedFolder() const override;
    void ShowFolderState(const FolderRow& folder, bool hidden) override;
    void DetailsUpdate() override;
    void RefreshList(bool selectFirst) override { Refresh(selectFirst); }
    void SetBusyPointer(bool busy) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct ButtonSpec;
    void BuildLayout();
    void BuildDetails();
    void BuildButtons();
    void BuildMenus();
    void Form_Load();
    // The check of the rows shown at load, on a thread of its own; its
    // findings are written and shown once it is done and no command runs.
    void StartLoadCheck(std::vector<FolderRow> rows, const QString& list);
    void PollLoadCheck();
    void FinishLoadCheck(const std::optional<RepairPlan>& plan);
    void ShowRepairBox();
    // A command pressed before the check is done, or while commands kept
    // then still wait, is kept with the folder selected then, and the window
    // shows that it is busy; true when kept. The kept ones run once the check
    // is done, each once, in the order pressed.
    bool WaitsForLoadCheck(void (FormLocker::*command)());
    void RunWaitingCommands();
    void ApplyTheme();
    void HoverOn(PictureButton* button);
    void ShowTip(const PictureButton* button);
    using TipShortener = std::function<QString(const QFont& font, int nameWidth)>;
    void SetTipText(const QString& text, const TipShortener& shortened = {});
    void BackgroundMouseMove();
    void Timer1_Timer();
    void MoveArrow(int row);
    void ClearDetails();
    int NameRoom() const;
    void ShowPath(const QString& path);
    void SelectListedRow(int row);
    // The tip of a button, naming the folder `name`, and where its box stands.
    QString ButtonTip(const PictureButton* button, const QString& name, int* top,
                      int* height) const;
    void ShowChangePassword();
    // The line that says the initial password still opens the list: made
    // hidden, then shown or hidden by what the list holds now.
    QLabel* BuildPasswordWarning(QWidget* parent);
    void ShowPasswordWarning();
    void FitWindowSize();
    // The commands' reporter: every message in a box at its moment, and an
    // encrypted folder's password asked in the unlock dialog.
    WalkReporter Reporter();
    // The warning for a chosen path Add refuses; true when nothing was refused.
    bool ShowAddOutcome(const AddResult& result);
    // Shows a folder just listed (selected), drawing only its row.
    void ShowListedRow(const FolderRow& folder, bool added);
    // Hands a folder or a link to the desktop; when the desktop cannot open
    // it, a box says `failure`, the target and the reason.
    void OpenOrSay(const QString& target, const QString& failure);

    QWidget* client_ = nullptr;
    FlexGrid* grid_ = nullptr;
    std::unique_ptr<FolderGrid> folders_;
    QTextEdit* textTip_ = nullptr;
    QFont tipFont_;  // the tip box's own size, before it shrinks for a long tip
    QTextEdit* textTipLocker_ = nullptr;
    QLineEdit* textFolder_ = nullptr;
    QLineEdit* textStatus_ = nullptr;
    QLineEdit* textKind_ = nullptr;  // "Encrypted" for an encrypted folder
    QPlainTextEdit* textPath_ = nullptr;
    QLabel* imageStatus_ = nullptr;
    QLabel* labelHowTo_ = nullptr;
    QLabel* passwordWarning_ = nullptr;
    RoundedPanel* shape1_ = nullptr;
    RoundedPanel* shape2_ = nullptr;
    RoundedPanel* shape5_ = nullptr;
    RoundedPanel* shape6_ = nullptr;
    RoundedPanel* shape10_ = nullptr;
    // The picture buttons.
    PictureButton* imageOpen_ = nullptr;
    PictureButton* imageB_ = nullptr;
    PictureButton* imageU_ = nullptr;
    PictureButton* imageAdd_ = nullptr;
    PictureButton* imageRemove_ = nullptr;
    PictureButton* imageHideAll_ = nullptr;
    PictureButton* imageUnhideAll_ = nullptr;
    QHash<QObject*, bool> hover_;  // one flag per hover-sensitive control
    // The connector arrow from the selected row to the details panel.
    LineShape* line1_ = nullptr;
    LineShape* line2_ = nullptr;
    LineShape* line3_ = nullptr;
    LineShape* line4_ = nullptr;
    LineShape* line5_ = nullptr;
    // The hidden picture holders of the rows and the state icon.
    QLabel* imageLocked_ = nullptr;
    QLabel* imageUnlock_ = nullptr;
    QLabel* imageStatusLock_ = nullptr;
    QLabel* imageStatusUnLock_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;  // polls the instance mailbox
    QAction* mnuLockSel_ = nullptr;
    QAction* mnuUnlockSel_ = nullptr;
    QAction* mnuPsw_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QAction* mnuHideAllOnLock_ = nullptr;
    QDialog* dialogEmail_ = nullptr;  // loaded at its first showing, kept till close

    Session session_;
    DatabaseSlot database_;
    db::Workspace* workspace_ = nullptr;
    bool tipIdle_ = false;
    bool activatedOnce_ = false;
    bool activated_ = false;  // the first activation has run
    QString repairText_;      // what the repair at load changed, announced once shown
    // The check of the list against the disk at load, beside the window.
    std::future<RepairPlan> loadCheck_;
    QTimer* loadCheckTimer_ = nullptr;
    int runsAtCheck_ = 0;
    bool loadChecked_ = false;
    struct WaitingCommand {
        void (FormLocker::*command)();
        int selectedKey;
    };
    std::vector<WaitingCommand> waiting_;  // pressed while the check ran
    bool dispatching_ = false;             // a waiting command is being run
    CommandGuard guard_{[this](const HandlerFailure& failure) { ShowFailureIn(this, failure); }};
    HideCommands hideCommands_{*this, guard_};
};

// The clock's text: the general date-and-time format, seconds included.
QString GeneralDateTime(const QDateTime& when);

}  // namespace bv
