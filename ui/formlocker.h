#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>

#include "hiding/hidecommands.h"
#include "store/folderdb.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QTimer;

namespace bv {

class FlexGrid;
class LineShape;
class PictureButton;
class RoundedPanel;

// The main window: the folder grid, the details panel with Open and
// Hide/Unhide, the list operations, the tip box with its clock, and the menus.
class FormLocker : public QMainWindow, public FolderListHost {
    Q_OBJECT
public:
    explicit FormLocker(QWidget* parent = nullptr);
    ~FormLocker() override;

    // Runs each time the window becomes the program's active window: on first
    // show and whenever one of the program's own dialogs closes over it.
    void Form_Activate();

    // The selection record (Part of the grid).
    int SelectedRow() const override { return selectedRow_; }
    int SelectedKey() const override { return selectedKey_; }
    QString SelectedName() const { return selectedName_; }
    bool Busy() const { return commands_.Busy(); }

    // The grid: rebuilt from the database, a row selected, the details shown.
    void Refresh(bool selectFirst);
    void RowSelection();

    // The folder commands of the buttons and menus.
    void HideSelected() { commands_.HideSelected(); }
    void UnhideSelected() { commands_.UnhideSelected(); }
    void HideAll() { commands_.HideAll(); }
    void UnhideAll() { commands_.UnhideAll(); }
    void AddFolder();
    void RemoveFolder();
    void OpenFolder();

    // FolderListHost
    std::shared_ptr<db::Database> FolderDatabase() override;
    void SetSelectedKey(int key) override { selectedKey_ = key; }
    QString Cell(int row, int column) const override;
    void ShowRowState(int row, bool hidden) override;
    void DetailsUpdate(int row) override;
    void RefreshList(bool selectFirst) override { Refresh(selectFirst); }
    void SetBusyPointer(bool busy) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct ButtonSpec;
    void BuildLayout();
    void BuildButtons();
    void BuildMenus();
    void Form_Load();
    void ApplyTheme();
    void HoverOn(PictureButton* button);
    void BackgroundMouseMove();
    void Timer1_Timer();
    void MoveArrow(int row);
    QString ButtonTip(const PictureButton* button, int* top, int* height) const;
    void WithBusyPointer(QWidget* button, const std::function<void()>& work);
    void ShowChangePassword();

    QWidget* client_ = nullptr;
    FlexGrid* grid_ = nullptr;
    QTextEdit* textTip_ = nullptr;
    QTextEdit* textTipLocker_ = nullptr;
    QLineEdit* textFolder_ = nullptr;
    QLineEdit* textStatus_ = nullptr;
    QPlainTextEdit* textPath_ = nullptr;
    QLabel* imageStatus_ = nullptr;
    QLabel* labelHowTo_ = nullptr;
    RoundedPanel* shape1_ = nullptr;
    RoundedPanel* shape10_ = nullptr;
    QHash<QString, PictureButton*> buttons_;
    QHash<QObject*, bool> hover_;  // one flag per hover-sensitive control
    QHash<QString, LineShape*> lines_;
    QHash<QString, QLabel*> images_;  // the hidden picture holders
    QTimer* timer1_ = nullptr;
    QAction* mnuLockSel_ = nullptr;
    QAction* mnuUnlockSel_ = nullptr;

    DatabaseSlot database_;
    db::Workspace* workspace_ = nullptr;
    int selectedRow_ = 0;
    int selectedKey_ = 0;
    QString selectedName_;
    bool tipIdle_ = false;
    bool activatedOnce_ = false;
    HideCommands commands_{*this};
};

}  // namespace bv
