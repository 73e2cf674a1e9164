// SPDX-License-Identifier: GPL-3.0-or-later
// The menu tree of the main window. The entries of the selected-folder
// commands, open, add and remove run exactly what their buttons run.
#include <QMenuBar>

#include "platform/events.h"
#include "ui/formlocker.h"

namespace bv {
namespace {

struct Entry {
    const char* name;
    const char* caption;  // "-" for a separator
    const char* shortcut;
    void (FormLocker::*command)();
    QAction* FormLocker::*member = nullptr;  // the entries the window reaches again
};

}  // namespace

void FormLocker::BuildMenus() {
    static const Entry file[] = {
        {"mnu011", "-", nullptr, nullptr},
        {"mnuPsw", "Change Password", "Ctrl+P", &FormLocker::ShowChangePassword,
         &FormLocker::mnuPsw_},
        {"mnu609", "-", nullptr, nullptr},
        {"mnuBackup", "Backup Folder Hide Information", nullptr, &FormLocker::Backup},
        {"mnuRestore", "Restore", nullptr, &FormLocker::Restore},
        {"mnu809", "-", nullptr, nullptr},
        {"mnuExit", "Exit", "Ctrl+Q", nullptr, &FormLocker::mnuExit_},
    };
    static const Entry operate[] = {
        {"mnu012", "-", nullptr, nullptr},
        {"mnuLockSel", "Hide the Selected Folder", "Ctrl+L", &FormLocker::HideSelected,
         &FormLocker::mnuLockSel_},
        {"mnuUnlockSel", "Unhide the Selected Folder", "Ctrl+U", &FormLocker::UnhideSelected,
         &FormLocker::mnuUnlockSel_},
        {"mnu013", "-", nullptr, nullptr},
        {"mnuOpen", "Open the Selected Folder", "Ctrl+O", &FormLocker::OpenFolder},
        {"mnu014", "-", nullptr, nullptr},
        {"mnuAdd", "Add a Folder to Private Folders List", "Ctrl+D", &FormLocker::AddFolder},
        {"mnuRemove", "Remove the Selected Folder from Private Folders List   ", "Ctrl+M",
         &FormLocker::RemoveFolder},
        {"mnu031", "-", nullptr, nullptr},
        {"mnuLockAll", "Hide All Folders", "Ctrl+T", &FormLocker::HideAll},
        {"mnuUnlockAll", "Unhide All Folders   ", "Ctrl+Y", &FormLocker::UnhideAll},
        {"mnu01", "-", nullptr, nullptr},
        {"mnuResume_1_Lock_Folder", "Resume the Selected Folder", nullptr,
         &FormLocker::ResumeSelected},
        {"mnuResume_All_Lock_Folder", "Resume All Hidden Folders", nullptr, &FormLocker::ResumeAll},
    };
    static const Entry help[] = {
        {"mnu017", "-", nullptr, nullptr},
        {"mnuContents", "Contents", nullptr, &FormLocker::ShowContents},
        {"mnu099", "-", nullptr, nullptr},
        {"mnuEmail", "Customer Support", nullptr, &FormLocker::ShowEmail},
        {"mnuWeb", "Go To Our Website", nullptr, &FormLocker::ShowWeb},
        {"mnu298", "-", nullptr, nullptr},
        {"mnuAbout", "About", nullptr, &FormLocker::ShowAbout},
    };

    auto fill = [this](const char* name, const char* caption, const auto& entries) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(caption));
        menu->setObjectName(QString::fromLatin1(name));
        for (const Entry& e : entries) {
            QAction* action = QLatin1String(e.caption) == QLatin1String("-")
                                  ? menu->addSeparator()
                                  : menu->addAction(QString::fromLatin1(e.caption));
            action->setObjectName(QString::fromLatin1(e.name));
            if (e.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
            if (e.command) connect(action, &QAction::triggered, this, e.command);
            if (e.member) this->*e.member = action;
        }
        return menu;
    };
    fill("mnuFile", "&File", file);
    fill("mnuFolder", "&Operate", operate);
    fill("mnuHelp", "&Help", help);

    // Shortcuts work while the window has focus, menus closed.
    for (QAction* a : menuBar()->findChildren<QAction*>()) addAction(a);
    connect(mnuExit_, &QAction::triggered, this, [] { EndProgram(); });
}

}  // namespace bv
