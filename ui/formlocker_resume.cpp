// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery from the menu: the commands themselves live in the hiding engine;
// the window gives them the desktop's file manager and its grid.
#include "hiding/resume.h"
#include "platform/widgets/pickers.h"
#include "ui/foldergrid.h"
#include "ui/formlocker.h"

namespace bv {
namespace {

ResumeCommands Commands(FormLocker& window, CommandGuard& guard,
                        std::function<void(const FolderRow&, const QString&)> showRenamed) {
    return ResumeCommands(
        window, guard,
        ResumeWindow{[](const QString& folder) { shell::OpenWithDesktop(folder); },
                     std::move(showRenamed)});
}

}  // namespace

void FormLocker::ResumeSelected() {
    // The list is read again, so the row shows what the store now holds, and
    // the resumed folder stays selected.
    Commands(*this, guard_, [this](const FolderRow& folder, const QString&) {
        Refresh(false);
        const int row = folders_->RowOfKey(folder.key);
        if (row >= 0) SelectListedRow(row);
    }).ResumeSelected();
}

void FormLocker::ResumeAll() {
    Commands(*this, guard_, {}).ResumeAll();
}

}  // namespace bv
