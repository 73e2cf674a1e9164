// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "hiding/commandguard.h"
#include "hiding/encryptedfolder.h"
#include "hiding/outcome.h"
#include "hiding/repair.h"
#include "store/folderdb.h"
#include "store/folderrow.h"

namespace bv {

// What the hide and unhide commands need from the window that lists the
// folders: its current connection, the record of the selected row, and ways
// to show a folder's new state, refresh the list and show the busy pointer.
class FolderListHost {
public:
    virtual ~FolderListHost() = default;
    // The window's current connection; raises when it has none.
    virtual std::shared_ptr<db::Database> FolderDatabase() = 0;
    virtual db::Workspace& FolderWorkspace() = 0;
    // Where the list lives: its data folder keeps the walk's lock.
    virtual const StoreLocation& FolderLocation() const = 0;
    // The selected row as a record; nothing when no folder is selected.
    virtual std::optional<FolderRow> SelectedFolder() const = 0;
    // The grid row that shows this folder now (found by its key) shows the state.
    virtual void ShowFolderState(const FolderRow& folder, bool hidden) = 0;
    // The details panel shows the selected row.
    virtual void DetailsUpdate() = 0;
    virtual void RefreshList(bool selectFirst) = 0;
    virtual void SetBusyPointer(bool busy) = 0;
};

// Where a command tells its caller what happened, each at the moment it is
// known; an empty one is not told.
struct WalkReporter {
    OutcomeSink folder;  // each folder whose move failed, the moment it failed
    std::function<void(const RepairReport&)> repaired;  // rows set right before a walk
    std::function<void(const QStringList&)> missing;    // folders found nowhere, after it
    PasswordQuestion unlock;  // an encrypted folder's password, for an unhide
};

// What a command did: every folder it worked on, in the order it did, with
// the outcome it ended with (a folder a walk moved back appears so).
struct WalkOutcome {
    RepairReport repaired;
    std::vector<FolderOutcome> folders;
    QStringList missing;  // found neither at their place nor in their entry
};

// The four commands that hide and unhide the selected folder or all folders.
// Each fixes the folders it works on when it starts; the file system changes
// first and the list follows what the disk then shows.
class HideCommands {
public:
    HideCommands(FolderListHost& host, CommandGuard& guard) : host_(host), guard_(guard) {}

    WalkOutcome HideSelected(const WalkReporter& report);
    WalkOutcome UnhideSelected(const WalkReporter& report);
    WalkOutcome HideAll(const WalkReporter& report);
    WalkOutcome UnhideAll(const WalkReporter& report);

private:
    WalkOutcome RunSelected(bool hide, const WalkReporter& report);
    WalkOutcome RunAll(bool hide, const WalkReporter& report);
    // The busy pointer around a command; a command refused because another
    // runs leaves it on, and the running one restores it when it ends.
    void Guarded(int errorNumber, const std::function<void()>& body);
    ConnectionSource Connection();

    FolderListHost& host_;
    CommandGuard& guard_;
};

}  // namespace bv
