// SPDX-License-Identifier: GPL-3.0-or-later
// The menu tree of the main window. The entries of the selected-folder
// commands, open, add and remove run exactly what their buttons run.
#include <QMenuBar>

#include "platform/events.h"
#include "startup/watchoption.h"
#include "ui/formlocker.h"

namespace bv {
namespace {

// One row of a menu table. The caption is translated when the menu is filled, and a caption of "-"
// makes a separator. The command, when set, is connected to the action's triggered signal. The
// member, when set, is a FormLocker field the new action is stored in, so code after the fill can
// reach it. Rows that leave out member get nullptr from the default.
struct Entry {
    const char* name;
    const char* caption;  // "-" for a separator
    const char* shortcut;
    void (FormLocker::*command)();
    QAction* FormLocker::*member = nullptr;  // the entries the window reaches again
};

}  // namespace

void FormLocker::BuildMenus() {
    // QT_TR_NOOP only marks the captions for translation, because these static tables are built
    // once; tr() translates them in fill. Exit has no command here because it is connected below
    // to a lambda.
    static const Entry file[] = {
        {"mnu011", "-", nullptr, nullptr},
        {"mnuPsw", QT_TR_NOOP("Change Password"), "Ctrl+P", &FormLocker::ShowChangePassword,
         &FormLocker::mnuPsw_},
        {"mnu609", "-", nullptr, nullptr},
        {"mnuBackup", QT_TR_NOOP("Backup Folder Hide Information"), nullptr, &FormLocker::Backup},
        {"mnuRestore", QT_TR_NOOP("Restore"), nullptr, &FormLocker::Restore},
        {"mnuNewEncrypted", QT_TR_NOOP("New Encrypted Folder…"), "Ctrl+Shift+N",
         &FormLocker::NewEncryptedFolder},
        {"mnu809", "-", nullptr, nullptr},
        {"mnuExit", QT_TR_NOOP("Exit"), "Ctrl+Q", nullptr, &FormLocker::mnuExit_},
    };
    // The screen-lock entry has no command in the table. It is made checkable and connected below,
    // so its triggered signal carries the checked state to SetHideAllOnLock.
    static const Entry operate[] = {
        {"mnu012", "-", nullptr, nullptr},
        {"mnuLockSel", QT_TR_NOOP("Hide the Selected Folder"), "Ctrl+L", &FormLocker::HideSelected,
         &FormLocker::mnuLockSel_},
        {"mnuUnlockSel", QT_TR_NOOP("Unhide the Selected Folder"), "Ctrl+U",
         &FormLocker::UnhideSelected, &FormLocker::mnuUnlockSel_},
        {"mnu013", "-", nullptr, nullptr},
        {"mnuOpen", QT_TR_NOOP("Open the Selected Folder"), "Ctrl+O", &FormLocker::OpenFolder},
        {"mnu014", "-", nullptr, nullptr},
        {"mnuAdd", QT_TR_NOOP("Add a Folder to Private Folders List"), "Ctrl+D",
         &FormLocker::AddFolder},
        {"mnuRemove", QT_TR_NOOP("Remove the Selected Folder from Private Folders List   "),
         "Ctrl+M", &FormLocker::RemoveFolder},
        {"mnu031", "-", nullptr, nullptr},
        {"mnuLockAll", QT_TR_NOOP("Hide All Folders"), "Ctrl+T", &FormLocker::HideAll},
        {"mnuUnlockAll", QT_TR_NOOP("Unhide All Folders   "), "Ctrl+Y", &FormLocker::UnhideAll},
        {"mnuEncryptedPsw", QT_TR_NOOP("Change Encrypted Folder Password…"), nullptr,
         &FormLocker::ChangeEncryptedPassword},
        {"mnu01", "-", nullptr, nullptr},
        {"mnuResume_1_Lock_Folder", QT_TR_NOOP("Resume the Selected Folder"), nullptr,
         &FormLocker::ResumeSelected},
        {"mnuResume_All_Lock_Folder", QT_TR_NOOP("Resume All Hidden Folders"), nullptr,
         &FormLocker::ResumeAll},
        {"mnu015", "-", nullptr, nullptr},
        {"mnuHideAllOnLock", QT_TR_NOOP("Hide All When the Screen Locks"), nullptr, nullptr,
         &FormLocker::mnuHideAllOnLock_},
    };
    static const Entry help[] = {
        {"mnu017", "-", nullptr, nullptr},
        {"mnuContents", QT_TR_NOOP("Contents"), "F1", &FormLocker::ShowContents},
        {"mnu099", "-", nullptr, nullptr},
        {"mnuEmail", QT_TR_NOOP("Customer Support"), nullptr, &FormLocker::ShowEmail},
        {"mnuWeb", QT_TR_NOOP("Go To Our Website"), nullptr, &FormLocker::ShowWeb},
        {"mnu298", "-", nullptr, nullptr},
        {"mnuAbout", QT_TR_NOOP("About"), nullptr, &FormLocker::ShowAbout},
    };

    // The entries parameter is generic, so the same lambda takes each of the three arrays,
    // whatever their lengths, and walks them in table order.
    auto fill = [this](const char* name, const char* caption, const auto& entries) {
        QMenu* menu = menuBar()->addMenu(tr(caption));
        menu->setObjectName(QString::fromLatin1(name));
        for (const Entry& e : entries) {
            // A separator is chosen by comparing the caption text with "-". addSeparator also
            // returns a QAction, so separators get their object name like the other entries.
            QAction* action = QLatin1String(e.caption) == QLatin1String("-")
                                  ? menu->addSeparator()
                                  : menu->addAction(tr(e.caption));
            action->setObjectName(QString::fromLatin1(e.name));
            if (e.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
            // triggered carries a bool, but Qt lets it connect to these slots, which take no
            // argument.
            if (e.command) connect(action, &QAction::triggered, this, e.command);
            // The action is stored through the pointer to member, for example into mnuPsw_ or
            // mnuExit_.
            if (e.member) this->*e.member = action;
        }
        return menu;
    };
    // The object names given here are looked up later; "mnuFolder" is found again by findChild
    // below, so the two names must match.
    fill("mnuFile", QT_TR_NOOP("&File"), file);
    fill("mnuFolder", QT_TR_NOOP("&Operate"), operate);
    fill("mnuHelp", QT_TR_NOOP("&Help"), help);

    // Shortcuts work while the window has focus, menus closed.
    for (QAction* a : menuBar()->findChildren<QAction*>()) addAction(a);
    // EndProgram is a free function, not a FormLocker member, which is why Exit is connected here
    // and not through its table row.
    connect(mnuExit_, &QAction::triggered, this, [] { EndProgram(); });
    // This must come before setChecked below: Qt ignores setChecked on an action that is not
    // checkable.
    mnuHideAllOnLock_->setCheckable(true);
    mnuHideAllOnLock_->setToolTip(
        tr("Hides every listed folder when the screen locks, before the computer sleeps and "
           "when you log out, and then closes Brackenvale's windows, so the list asks for the "
           "master password again."));
    // A QMenu shows its actions' tool tips only once this is switched on.
    findChild<QMenu*>(QStringLiteral("mnuFolder"))->setToolTipsVisible(true);
    // setChecked emits toggled, not triggered, so showing the stored option here does not call
    // SetHideAllOnLock.
    mnuHideAllOnLock_->setChecked(HideAllOnLockWanted());
    connect(mnuHideAllOnLock_, &QAction::triggered, this, &FormLocker::SetHideAllOnLock);
}

}  // namespace bv
