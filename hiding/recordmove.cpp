// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/recordmove.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "hiding/commandguard.h"
#include "hiding/hidefolder.h"
#include "hiding/journal.h"
#include "hiding/layout.h"
#include "platform/database.h"
#include "platform/events.h"
#include "platform/filesystem.h"
#include "platform/texts.h"
#include "store/statements.h"

namespace bv {

CommandError UndoneMove(const RuntimeError& cause, const FolderRow& folder, bool hidden,
                        const QString& holdingEntry, const QString& list,
                        const QString& linePlace) {
    const QString place = folder.FullPath();
    try {
        if (hidden) {
            fs::MoveFolder(holdingEntry, place);
        } else {
            // Back in, so its journal line goes back first.
            const QFileInfo entry(holdingEntry);
            journal::Record(entry.path(), entry.fileName(), linePlace.isEmpty() ? place : linePlace,
                            list);
            fs::MoveFolder(place, holdingEntry);
        }
        return CommandError(
            cause, QCoreApplication::translate("bv::RecordMove",
                                               "The list could not be updated, so the folder "
                                               "was moved back and left as it was:") +
                       CrLf + CrLf + QStringLiteral("      ") + place);
    } catch (const RuntimeError& e) {
        return CommandError(cause, QCoreApplication::translate(
                                       "bv::RecordMove",
                                       "The list could not be updated, and the folder could not be "
                                       "moved back (%1). It is now at:")
                                           .arg(e.Description()) +
                                       CrLf + CrLf + QStringLiteral("      ") +
                                       (hidden ? holdingEntry : place));
    }
}

RecordedMove MoveAndRecord(const FolderRow& folder, bool hide, int passes,
                           const ConnectionSource& connection, const QString& list,
                           const OutcomeSink& report, const PasswordQuestion& ask) {
    const QString path = folder.FullPath();
    // An unhide takes the folder from the first entry that holds it; an
    // undo must know which one to put it back into. An encrypted folder's
    // cipher folder never leaves its entry, so it is never undone.
    const QString cameFrom = hide || folder.encrypted ? QString() : ExistingHoldingEntry(folder);
    MoveResult result;
    if (folder.encrypted) {
        result = hide ? HideEncryptedFolder(folder, report)
                      : UnhideEncryptedFolder(folder, list, ask, report);
        DoEvents(passes);
    } else if (hide) {
        result = HideFolder(path, folder.key, list, passes, report);
    } else {
        result = UnhideFolder(path, folder.key, list, QString(), report);
        DoEvents(passes);
    }
    const bool moved = result.HideSucceeded;

    RecordedMove recorded{LocateFolder(folder), std::move(result.outcome)};
    const FolderPlace place = recorded.place;
    if (place != FolderPlace::InHolding && place != FolderPlace::AtPlace) return recorded;
    const bool nowHidden = place == FolderPlace::InHolding;
    if (!moved && nowHidden == folder.hidden) return recorded;  // the row already says so
    try {
        connection()->Execute(nowHidden ? sql::MarkHidden(folder.key)
                                        : sql::MarkVisible(folder.key));
    } catch (const RuntimeError& e) {
        if (!moved || folder.encrypted) throw;
        throw UndoneMove(e, folder, nowHidden, nowHidden ? ExistingHoldingEntry(folder) : cameFrom,
                         list);
    }
    return recorded;
}

}  // namespace bv
