// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/hidecommands.h"

#include <map>

#include "hiding/hidefolder.h"
#include "hiding/journal.h"
#include "hiding/layout.h"
#include "hiding/recordmove.h"
#include "hiding/repair.h"
#include "hiding/walklock.h"
#include "hiding/walksnapshot.h"
#include "platform/events.h"
#include "platform/handlernumbers.h"
#include "platform/texts.h"
#include "platform/traces.h"
#include "store/listidentity.h"
#include "store/location.h"
#include "store/statements.h"

namespace bv {
WalkOutcome HideCommands::HideSelected(const WalkReporter& report) {
    return RunSelected(true, report);
}
WalkOutcome HideCommands::UnhideSelected(const WalkReporter& report) {
    return RunSelected(false, report);
}
WalkOutcome HideCommands::HideAll(const WalkReporter& report) {
    return RunAll(true, report);
}
WalkOutcome HideCommands::UnhideAll(const WalkReporter& report) {
    return RunAll(false, report);
}

void HideCommands::Guarded(int errorNumber, const std::function<void()>& body) {
    host_.SetBusyPointer(true);
    guard_.Run(errorNumber, MsgIcon::None, body, [this] { host_.SetBusyPointer(false); });
}

ConnectionSource HideCommands::Connection() {
    return [this] { return host_.FolderDatabase(); };
}

WalkOutcome HideCommands::RunSelected(bool hide, const WalkReporter& report) {
    WalkOutcome outcome;
    const std::optional<FolderRow> folder = host_.SelectedFolder();
    if (!folder) return outcome;
    bool hidden = false;
    Guarded(hide ? handler::kHideSelected : handler::kUnhideSelected, [&] {
        const RecordedMove moved =
            MoveAndRecord(*folder, hide, 101, Connection(), ListIdentityOf(*host_.FolderDatabase()),
                          report.folder, report.unlock);
        outcome.folders.push_back(moved.outcome);
        const FolderPlace place = moved.place;
        DoEvents(1);
        // A folder found in neither place keeps its row, silently.
        if (place == FolderPlace::InHolding || place == FolderPlace::AtPlace)
            host_.ShowFolderState(*folder, place == FolderPlace::InHolding);
        host_.DetailsUpdate();
        hidden = hide && place == FolderPlace::InHolding;
    });
    if (hidden) traces::ForgetFolders({folder->FullPath()});
    return outcome;
}

WalkOutcome HideCommands::RunAll(bool hide, const WalkReporter& report) {
    WalkOutcome outcome;
    QStringList& missing = outcome.missing;
    QStringList hidden;
    Guarded(hide ? handler::kHideAll : handler::kUnhideAll, [&] {
        // One walk at a time across the program's processes: the window's
        // and the watcher's at a screen lock would otherwise move the same
        // folders at once. The other one is waited for, events going on.
        const WalkLock walking(host_.FolderLocation());
        // The picture of open files is taken while the list is checked: it is
        // as old at the first move as it is at the later ones anyway, and a
        // folder a program took hold of since goes back after the walk.
        std::future<fs::OpenFiles> picture = WalkSnapshot::TakeEarly();
        // Rows left behind by a killed process would otherwise be walked
        // wrongly: a folder already back at its place would warn of itself.
        outcome.repaired =
            RepairList(Connection(), host_.FolderWorkspace(), host_.FolderLocation());
        if (!outcome.repaired.Empty() && report.repaired) report.repaired(outcome.repaired);
        // Read whole before the walk: the updates made while walking do not
        // change the set walked, and no record set is held across a reopen.
        const std::vector<FolderRow> rows = ReadFolderRows(
            *host_.FolderDatabase(), hide ? sql::VisibleFolders() : sql::HiddenFolders());
        if (rows.empty()) return;
        const QString list = ListIdentityOf(*host_.FolderDatabase());
        WalkSnapshot openFiles(std::move(picture));
        journal::Batch journalLines;
        if (hide) {
            for (const FolderRow& folder : rows) {
                if (folder.encrypted) continue;  // its line stays while it is shown
                try {
                    journalLines.WillRecord(PrimaryHoldingFolder(folder.FullPath()),
                                            EntryName(folder.key), folder.FullPath());
                } catch (const RuntimeError&) {
                    // No drive: its hide fails before any line is written.
                }
            }
        }
        std::map<QString, std::pair<FolderRow, size_t>> hiddenNow;  // by place, with its outcome
        for (const FolderRow& folder : rows) {
            openFiles.Walk(folder.FullPath(), folder.key);
            const RecordedMove moved =
                MoveAndRecord(folder, hide, 1001, Connection(), list, report.folder, report.unlock);
            openFiles.Walk(QString(), 0);
            outcome.folders.push_back(moved.outcome);
            const FolderPlace place = moved.place;
            if (place == FolderPlace::Neither) missing << folder.FullPath();
            if (hide && place == FolderPlace::InHolding) {
                hidden << folder.FullPath();
                // An encrypted folder is not moved back: a program that opens
                // it after the unmount finds nothing to hold.
                if (!folder.encrypted)
                    hiddenNow[folder.FullPath()] = {folder, outcome.folders.size() - 1};
            }
            if (place == FolderPlace::InHolding || place == FolderPlace::AtPlace)
                host_.ShowFolderState(folder, place == FolderPlace::InHolding);
            DoEvents(1);
        }
        // One look for the whole walk: a folder a program took hold of while
        // the walk went on goes back to its place.
        for (WalkSnapshot::Held& held : openFiles.HeldAfterWalk()) {
            const auto folder = hiddenNow.find(held.folder);
            if (folder == hiddenNow.end()) continue;
            const FolderRow& row = folder->second.first;
            std::optional<FolderOutcome> back =
                ReturnHeldFolder(row.FullPath(), row.key, std::move(held.holders));
            if (!back) continue;
            outcome.folders[folder->second.second] = *back;
            if (report.folder) report.folder(*back);
            hidden.removeAll(row.FullPath());
            host_.FolderDatabase()->Execute(sql::MarkVisible(row.key));
        }
        host_.RefreshList(true);
    });
    // Once for the whole walk: each cache is read once, not once a folder.
    if (!hidden.isEmpty()) traces::ForgetFolders(hidden);
    if (!missing.isEmpty() && report.missing) report.missing(missing);
    return outcome;
}

}  // namespace bv
