// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/hidecommands.h"

#include <QCoreApplication>
#include <map>

#include "hiding/hidefolder.h"
#include "hiding/journal.h"
#include "hiding/layout.h"
#include "hiding/recordmove.h"
#include "hiding/repair.h"
#include "hiding/walklock.h"
#include "hiding/walksnapshot.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "platform/texts.h"
#include "platform/traces.h"
#include "store/listidentity.h"
#include "store/location.h"
#include "store/statements.h"

namespace bv {
void HideCommands::HideSelected() {
    RunSelected(true);
}
void HideCommands::UnhideSelected() {
    RunSelected(false);
}
void HideCommands::HideAll() {
    RunAll(true);
}
void HideCommands::UnhideAll() {
    RunAll(false);
}

void HideCommands::Guarded(int errorNumber, const std::function<void()>& body) {
    host_.SetBusyPointer(true);
    guard_.Run(errorNumber, MsgIcon::None, body, [this] { host_.SetBusyPointer(false); });
}

ConnectionSource HideCommands::Connection() {
    return [this] { return host_.FolderDatabase(); };
}

void HideCommands::RunSelected(bool hide) {
    const std::optional<FolderRow> folder = host_.SelectedFolder();
    if (!folder) return;
    bool hidden = false;
    Guarded(hide ? 10 : 20, [&] {
        const FolderPlace place = MoveAndRecord(*folder, hide, 101, Connection(),
                                                ListIdentityOf(*host_.FolderDatabase()));
        DoEvents(1);
        // A folder found in neither place keeps its row, silently.
        if (place == FolderPlace::InHolding || place == FolderPlace::AtPlace)
            host_.ShowFolderState(*folder, place == FolderPlace::InHolding);
        host_.DetailsUpdate();
        hidden = hide && place == FolderPlace::InHolding;
    });
    if (hidden) traces::ForgetFolders({folder->FullPath()});
}

void HideCommands::RunAll(bool hide) {
    QStringList missing, hidden;
    Guarded(hide ? 2701 : 30, [&] {
        // One walk at a time across the program's processes: the window's
        // and the watcher's at a screen lock would otherwise move the same
        // folders at once. The other one is waited for, events going on.
        const WalkLock walking;
        // The picture of open files is taken while the list is checked: it is
        // as old at the first move as it is at the later ones anyway, and a
        // folder a program took hold of since goes back after the walk.
        std::future<fs::OpenFiles> picture = WalkSnapshot::TakeEarly();
        // Rows left behind by a killed process would otherwise be walked
        // wrongly: a folder already back at its place would warn of itself.
        const RepairReport repaired = RepairList(Connection(), host_.FolderWorkspace());
        if (!repaired.Empty())
            MsgBox(RepairText(repaired), QString(), MsgButtons::OK, MsgIcon::Information);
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
                try {
                    journalLines.WillRecord(PrimaryHoldingFolder(folder.FullPath()),
                                            EntryName(folder.key), folder.FullPath());
                } catch (const RuntimeError&) {
                    // No drive: its hide fails before any line is written.
                }
            }
        }
        std::map<QString, FolderRow> hiddenNow;  // by place
        for (const FolderRow& folder : rows) {
            openFiles.Walk(folder.FullPath(), folder.key);
            const FolderPlace place = MoveAndRecord(folder, hide, 1001, Connection(), list);
            openFiles.Walk(QString(), 0);
            if (place == FolderPlace::Neither) missing << folder.FullPath();
            if (hide && place == FolderPlace::InHolding) {
                hidden << folder.FullPath();
                hiddenNow[folder.FullPath()] = folder;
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
            const FolderRow& row = folder->second;
            if (!ReturnHeldFolder(row.FullPath(), row.key, std::move(held.holders))) continue;
            hidden.removeAll(row.FullPath());
            host_.FolderDatabase()->Execute(sql::MarkVisible(row.key));
        }
        host_.RefreshList(true);
    });
    // Once for the whole walk: each cache is read once, not once a folder.
    if (!hidden.isEmpty()) traces::ForgetFolders(hidden);
    if (!missing.isEmpty())
        MsgBox(MissingFoldersText(missing),
               QCoreApplication::translate("bv::HideCommands", "Warning"), MsgButtons::OK,
               MsgIcon::Exclamation);
}

QString MissingFoldersText(const QStringList& paths) {
    QString text = QCoreApplication::translate(
                       "bv::HideCommands",
                       "These folders were found neither at their place nor in their holding "
                       "folder, so the list keeps their state: ") +
                   CrLf + CrLf;
    for (const QString& path : paths) text += QStringLiteral("      ") + path + CrLf;
    return text + CrLf +
           QCoreApplication::translate(
               "bv::HideCommands",
               "Check that their drive is plugged in and mounted, then try again.");
}

}  // namespace bv
