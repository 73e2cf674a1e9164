// SPDX-License-Identifier: GPL-3.0-or-later
// Add, remove and open: the commands on the list of private folders itself.
// Each fixes the selected folder when it starts and does nothing while
// another command runs; pressed before the list's check at load is done, it
// runs once the check is.
#include <QPointer>

#include "hiding/addfolder.h"
#include "hiding/encryptedfolder.h"
#include "hiding/folderplace.h"
#include "platform/events.h"
#include "platform/handlernumbers.h"
#include "platform/messagebox.h"
#include "platform/texts.h"
#include "platform/widgets/dialogsupport.h"
#include "platform/widgets/pickers.h"
#include "store/listidentity.h"
#include "ui/flexgrid.h"
#include "ui/foldergrid.h"
#include "ui/formlocker.h"
#include "ui/hidingtexts.h"
#include "ui/outcomewords.h"
#include "ui/shapes.h"

namespace bv {
namespace {

void Warn(QWidget* window, const QString& text, const QString& title = FormLocker::tr("Warning")) {
    MsgBox(window, text, title, MsgButtons::OK, MsgIcon::Exclamation);
}

}  // namespace

// Shows what became of a chosen folder; true when the list may have changed.
bool FormLocker::ShowAddOutcome(const AddResult& result) {
    switch (result.outcome) {
        case AddOutcome::Added:
        case AddOutcome::HiddenAgain:
        case AddOutcome::NotHidden:
            return true;
        case AddOutcome::DriveRoot:
            Warn(this,
                 FormLocker::tr("Please select a folder in the %1 drive.   ").arg(result.path));
            return false;
        case AddOutcome::ListedUnshown:
            Warn(this, FormLocker::tr("This folder has exist in the private folders list.  "));
            return false;
        default:
            Warn(this, RefusalText(result));
            return false;
    }
}

void FormLocker::AddFolder() {
    if (WaitsForLoadCheck(&FormLocker::AddFolder) || guard_.Busy()) return;
    guard_.Run(handler::kAddFolder, MsgIcon::Critical, [&] {
        const QString chosen = shell::BrowseForFolder(this, tr("Please select source folder:"));
        if (chosen.isEmpty()) return;
        const AddResult result = AddFolderToList(
            chosen, [this] { return FolderDatabase(); }, *workspace_, session_.location,
            OutcomesShownIn(this), 0, [this](int key) { return folders_->RowOfKey(key) >= 0; });
        if (!ShowAddOutcome(result)) return;
        if (result.outcome == AddOutcome::NotHidden) return;
        ShowListedRow(result.folder, result.outcome == AddOutcome::Added);
    });
}

void FormLocker::ShowListedRow(const FolderRow& folder, bool added) {
    // Only the row the command changed is drawn, not the whole list again,
    // and that folder is selected.
    int row = folders_->RowOfKey(folder.key);
    if (row >= 0) {
        folders_->ShowState(row, folder.hidden);
    } else if (folders_->Rows() > 0 && added) {
        row = folders_->Append(folder);
    } else {
        Refresh(true);  // the first row: the grid takes the tip's place
        row = folders_->RowOfKey(folder.key);
    }
    if (row >= 0) SelectListedRow(row);
}

void FormLocker::RemoveFolder() {
    if (WaitsForLoadCheck(&FormLocker::RemoveFolder)) return;
    guard_.Run(handler::kRemoveFolder, MsgIcon::None, [this] {
        const std::optional<FolderRow> folder = SelectedFolder();
        if (!folder) {
            Warn(this, tr("Please select a folder to be delete.  "), tr("Remove Folder"));
            return;
        }
        // A row whose folder lies in its holding entry is the only record of
        // where it came from, whatever the row says. An encrypted folder's
        // entry goes back to its place, locked, whether it is shown or not.
        if (!folder->encrypted &&
            (folder->hidden || LocateFolder(*folder) == FolderPlace::InHolding)) {
            Warn(this, tr("Please first unhide this folder.  "));
            return;
        }
        if (MsgBox(this,
                   tr("Are you sure want to remove the folder '%1' from private folders list ?")
                       .arg(folder->name),
                   tr("Remove Folder"), MsgButtons::YesNo, MsgIcon::Exclamation) != MsgAnswer::Yes)
            return;
        const BusyPointer pointer(this, imageRemove_);
        if (folder->encrypted) {
            if (!RemoveEncryptedFolder(
                     *folder, ListIdentityOf(*FolderDatabase()),
                     [this] { return FolderDatabase(); }, OutcomesShownIn(this))
                     .HideSucceeded)
                return;
            DoEvents(3001);
            Refresh(true);
            MsgBox(this, EncryptedRemovedText(folder->FullPath()), tr("Remove Folder"),
                   MsgButtons::OK, MsgIcon::Information);
            return;
        }
        DeleteFolderRow(*FolderDatabase(), folder->key);
        DoEvents(3001);
        Refresh(true);
    });
}

void FormLocker::OpenFolder() {
    if (WaitsForLoadCheck(&FormLocker::OpenFolder)) return;
    guard_.Run(handler::kOpenFolder, MsgIcon::None, [this] {
        const std::optional<FolderRow> folder = SelectedFolder();
        if (!folder) {
            Warn(this, tr("Please select folder to be open on the privete folders list"));
            return;
        }
        if (folder->hidden) {
            Warn(this, tr("Please first unhide this folder.  "));
            return;
        }
        const BusyPointer pointer(this, imageOpen_);
        OpenOrSay(folder->FullPath(), tr("The folder could not be opened:"));
        DoEvents(10001);
    });
}

// The desktop may answer later that it could not: said then, once, with the
// reason, rather than the click seeming to do nothing.
void FormLocker::OpenOrSay(const QString& target, const QString& failure) {
    // The answer may come after the window closed: the box then has none.
    shell::OpenWithDesktop(
        target, [window = QPointer<QWidget>(this), target, failure](const QString& reason) {
            MsgBox(window.data(), failure + CrLf + CrLf + target + CrLf + CrLf + reason, QString(),
                   MsgButtons::OK, MsgIcon::Exclamation);
        });
}

}  // namespace bv
