// SPDX-License-Identifier: GPL-3.0-or-later
// Add, remove and open: the commands on the list of private folders itself.
// Each fixes the selected folder when it starts and does nothing while
// another command runs.
#include "hiding/addfolder.h"
#include "hiding/folderplace.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "platform/texts.h"
#include "platform/widgets/dialogsupport.h"
#include "platform/widgets/pickers.h"
#include "store/statements.h"
#include "ui/flexgrid.h"
#include "ui/foldergrid.h"
#include "ui/formlocker.h"
#include "ui/shapes.h"

namespace bv {
namespace {

QString RelationMessage(const QString& first, const QString& listed, const QString& last) {
    return first + CrLf + CrLf + QLatin1Char('"') + listed + QLatin1Char('"') + CrLf + CrLf +
           FormLocker::tr("which has existed in the private folders list, ") + CrLf + CrLf + last;
}

void Warn(const QString& text, const QString& title = FormLocker::tr("Warning")) {
    MsgBox(text, title, MsgButtons::OK, MsgIcon::Exclamation);
}

// Shows what became of a chosen folder; true when the list changed.
bool ShowAddOutcome(const AddResult& result) {
    switch (result.outcome) {
        case AddOutcome::DriveRoot:
            Warn(FormLocker::tr("Please select a folder in the ") + result.path +
                 FormLocker::tr(" drive.   "));
            return false;
        case AddOutcome::SubFolderOf:
            Warn(RelationMessage(
                FormLocker::tr("Cannot hide this folder because it is a sub-folder of "),
                result.path,
                FormLocker::tr("you need to first remove the parent-folder from the private "
                               "folders list.   ")));
            return false;
        case AddOutcome::ParentFolderOf:
            Warn(RelationMessage(
                FormLocker::tr("Cannot hide this folder because it is a parent-folder of "),
                result.path,
                FormLocker::tr("you need to first remove the sub-folder from the private "
                               "folders list.   ")));
            return false;
        case AddOutcome::InHoldingFolder:
            Warn(FormLocker::tr("This is a holding folder of hidden folders, or lies inside one, "
                                "so it cannot be listed: ") +
                 CrLf + CrLf + QStringLiteral("      ") + result.path);
            return false;
        case AddOutcome::InDataFolder:
            Warn(FormLocker::tr("This folder keeps the private folders list, or lies inside it, "
                                "so it cannot be listed: ") +
                 CrLf + CrLf + QStringLiteral("      ") + result.path);
            return false;
        case AddOutcome::NotUtf8:
            Warn(FormLocker::tr("The name of this folder, or of a folder above it, is not UTF-8 "
                                "text, so it cannot be listed: ") +
                 CrLf + CrLf + QStringLiteral("      ") + result.path);
            return false;
        case AddOutcome::TooLong:
            Warn(FormLocker::tr("The path of this folder is longer than the system allows, so it "
                                "cannot be listed: ") +
                 CrLf + CrLf + QStringLiteral("      ") + result.path);
            return false;
        case AddOutcome::AlreadyListed:
            return false;
        case AddOutcome::Added:
        case AddOutcome::NotHidden:
            return true;
    }
    return false;
}

}  // namespace

void FormLocker::AddFolder() {
    if (guard_.Busy()) return;
    std::optional<int> listedKey;
    guard_.Run(9, MsgIcon::Critical, [&] {
        const QString chosen = shell::BrowseForFolder(this, tr("Please select source folder:"));
        if (chosen.isEmpty()) return;
        const AddResult result = AddFolderToList(
            chosen, [this] { return FolderDatabase(); }, *workspace_);
        if (result.outcome == AddOutcome::AlreadyListed) listedKey = result.key;
        if (!ShowAddOutcome(result)) return;
        Refresh(true);
        // The newly added folder is selected.
        if (folders_->Rows() > 0) SelectListedRow(folders_->Rows() - 1);
    });
    if (!listedKey) return;
    // Already listed: hand it to the hide command instead of listing it twice.
    const int row = folders_->RowOfKey(*listedKey);
    if (row < 0) {
        Warn(tr("This folder has exist in the private folders list.  "));
        return;
    }
    SelectListedRow(row);
    HideSelected();
}

void FormLocker::RemoveFolder() {
    guard_.Run(18, MsgIcon::None, [this] {
        const std::optional<FolderRow> folder = SelectedFolder();
        if (!folder) {
            Warn(tr("Please select a folder to be delete.  "), tr("Remove Folder"));
            return;
        }
        // A row whose folder lies in its holding entry is the only record of
        // where it came from, whatever the row says.
        if (folder->hidden || LocateFolder(*folder) == FolderPlace::InHolding) {
            Warn(tr("Please first unhide this folder.  "));
            return;
        }
        if (MsgBox(tr("Are you sure want to remove the folder '") + folder->name +
                       tr("' from private folders list ?"),
                   tr("Remove Folder"), MsgButtons::YesNo, MsgIcon::Exclamation) != MsgAnswer::Yes)
            return;
        const BusyPointer pointer(this, imageRemove_);
        FolderDatabase()->Execute(sql::DeleteFolder(folder->key));
        DoEvents(3001);
        Refresh(true);
    });
}

void FormLocker::OpenFolder() {
    guard_.Run(17, MsgIcon::None, [this] {
        const std::optional<FolderRow> folder = SelectedFolder();
        if (!folder) {
            Warn(tr("Please select folder to be open on the privete folders list"));
            return;
        }
        if (folder->hidden) {
            Warn(tr("Please first unhide this folder.  "));
            return;
        }
        const BusyPointer pointer(this, imageOpen_);
        // The desktop may answer later that it could not: said then, once.
        const QString path = folder->FullPath();
        shell::OpenWithDesktop(path, [path](const QString& reason) {
            MsgBox(
                tr("The folder could not be opened:") + CrLf + CrLf + path + CrLf + CrLf + reason,
                QString(), MsgButtons::OK, MsgIcon::Exclamation);
        });
        DoEvents(10001);
    });
}

}  // namespace bv
