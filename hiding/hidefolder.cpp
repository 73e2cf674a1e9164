// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/hidefolder.h"

#include <fcntl.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <future>
#include <optional>

#include "hiding/entryorigin.h"
#include "hiding/holdingcheck.h"
#include "hiding/howto.h"
#include "hiding/journal.h"
#include "hiding/layout.h"
#include "hiding/walksnapshot.h"
#include "platform/error.h"
#include "platform/events.h"
#include "platform/filesystem.h"
#include "platform/openfiles.h"
#include "platform/texts.h"
#include "platform/traces.h"

namespace bv {
namespace {

// What a failed hide tells: a folder the system would not let go is in use
// (by the holders the move found, and the holders of files too long to check).
FolderOutcome HideFailure(const RuntimeError& e, const QString& folderPath) {
    FolderOutcome out;
    out.path = folderPath;
    if (e.Number() == kErrAccessDenied) {
        out.kind = FolderOutcome::Kind::InUse;
        if (const auto* inUse = dynamic_cast<const fs::FolderInUseError*>(&e))
            out.holders = inUse->Holders();
        out.unchecked = fs::UncheckedHolders(folderPath);
    } else {
        out.kind = FolderOutcome::Kind::HideFailed;
    }
    out.errorNumber = e.Number();
    out.description = e.Description();
    return out;
}

FolderOutcome UnhideFailure(const RuntimeError& e, const QString& targetPath) {
    FolderOutcome out;
    out.kind = FolderOutcome::Kind::UnhideFailed;
    out.path = targetPath;
    if (const auto* inUse = dynamic_cast<const fs::FolderInUseError*>(&e))
        out.holders = inUse->Holders();
    out.errorNumber = e.Number();
    out.description = e.Description();
    return out;
}

// A leftover entry of the same key: an empty one goes, a full one is set
// aside under a stamped name and kept, its journal line with it. One without
// a line was this row's (rows named their entries before journals did), so
// it gets the row's place: the repair then names it. An entry whose line
// another list wrote is that list's folder: it is not touched, and the hide
// is refused.
void ClearEntry(const HeldFolder& held, const QString& entryName, const QString& folderPath,
                const QString& list) {
    const QString& holding = held.path;
    const At entry{held.folder.Fd(), entryName};
    if (!FolderExistsAt(entry)) return;
    const journal::FullLines lines = journal::ReadLines(holding);
    const auto line = lines.find(entryName);
    if (line != lines.end() && !journal::OfList(line->second, list))
        throw RuntimeError(kErrPathFileAccess,
                           QCoreApplication::translate(
                               "bv::HideFolder",
                               "The holding entry of this folder holds a folder hidden by another "
                               "private folders list, which is left as it is: %1")
                               .arg(holding + QLatin1Char('/') + entryName));
    if (FolderEmptyAt(entry)) {
        DeleteFolderAt(entry);
    } else {
        const QString aside = entryName + QLatin1Char('_') + Stamp(QDateTime::currentDateTime());
        if (line == lines.end()) journal::Record(holding, entryName, folderPath, list);
        MoveFolderAt(entry, holding + QLatin1Char('/') + entryName, At{held.folder.Fd(), aside});
        journal::Rename(holding, entryName, aside);
        DoEvents(501);
    }
}

}  // namespace

MoveResult FailedMove(FolderOutcome outcome, const OutcomeSink& report) {
    MoveResult s;
    s.HideFailed = true;
    s.outcome = std::move(outcome);
    if (report) report(s.outcome);
    return s;
}

std::optional<FolderOutcome> RefusedEntry(const HeldFolder& held, const QString& entry,
                                          const QString& listedPlace, const QString& list,
                                          const QString& path) {
    const EntryVerdict verdict =
        CheckEntryOrigin(held, QFileInfo(entry).fileName(), listedPlace, list);
    if (verdict.MayMove()) return std::nullopt;
    FolderOutcome out;
    out.kind = FolderOutcome::Kind::EntryRefused;
    out.path = path;
    out.verdict = verdict;
    out.entry = entry;
    out.listedPlace = listedPlace;
    return out;
}

HeldFolder OpenHoldingToFill(const QString& holding) {
    HeldFolder held = OpenHoldingForHide(holding);
    if (held.created) DoEvents(1);
    // A new one is listed already; this keeps an old one listed, and sets the
    // DOS attributes on FAT, which need the folder.
    fs::MarkHidden(holding);
    if (held.created) traces::KeepOutOfSearch(holding);
    // Old holding folders get it too, at their next hide.
    LeaveHowTo(held);
    return held;
}

MoveResult HideFolder(const QString& folderPath, int key, const QString& list, int passesAfter,
                      const OutcomeSink& report) {
    MoveResult s;
    s.outcome.path = folderPath;
    bool passesMade = false;
    std::optional<HeldFolder> held;
    try {
        if (!fs::FolderExists(folderPath)) {
            DoEvents(passesAfter);
            return s;
        }
        // Moving a link would hide the link and leave its folder in view.
        if (fs::IsSymbolicLink(folderPath))
            throw RuntimeError(
                kErrPathNotFound,
                QCoreApplication::translate("bv::HideFolder",
                                            "This is a symbolic link; hide the folder it points "
                                            "to instead: %1")
                    .arg(folderPath));
        // Looked at beside the passes below; a program that takes hold of
        // the folder after this look is caught by the look after the move.
        std::future<std::vector<fs::FolderHolder>> before = LookBeforeMove(folderPath);
        const QString holding = PrimaryHoldingFolder(folderPath);
        // Checked (and made when missing) before anything is written or moved,
        // then used only through its descriptor.
        held = OpenHoldingToFill(holding);
        const QString entry = HoldingEntry(holding, key);
        const QString entryName = EntryName(key);
        ClearEntry(*held, entryName, folderPath, list);
        DoEvents(1001);
        // The line first: whatever stops the program after the move, the
        // entry is never without the path it came from.
        journal::Record(holding, entryName, folderPath, list);
        MoveFolderAt(At{AT_FDCWD, folderPath}, before.get(), At{held->folder.Fd(), entryName});
        RunAfterHideMoveHook(entry);
        // A program may have opened a file in there between the check and the
        // move: the folder goes back rather than vanish under it.
        std::future<std::vector<fs::FolderHolder>> after = LookAfterMove(entry);
        DoEvents(passesAfter);
        passesMade = true;
        std::vector<fs::FolderHolder> holders = after.get();
        if (!holders.empty()) {
            try {
                RenameFolderAt(At{held->folder.Fd(), entryName}, At{AT_FDCWD, folderPath});
                journal::Forget(holding, entryName);
            } catch (const RuntimeError&) {
                // It cannot go back (its place was taken meanwhile): it stays
                // hidden, and is recorded so.
                s.HideSucceeded = true;
                s.outcome.kind = FolderOutcome::Kind::Hidden;
                return s;
            }
            throw fs::FolderInUseError(std::move(holders));
        }
        s.HideSucceeded = true;
        s.outcome.kind = FolderOutcome::Kind::Hidden;
    } catch (const RuntimeError& e) {
        // A holding folder this hide made for nothing does not stay behind.
        if (held && held->created) RemoveUnusedHolding(*held);
        s = FailedMove(HideFailure(e, folderPath), report);
    }
    if (!passesMade) DoEvents(passesAfter);
    return s;
}

std::optional<FolderOutcome> ReturnHeldFolder(const QString& folderPath, int key,
                                              std::vector<fs::FolderHolder> holders) {
    try {
        const QString holding = PrimaryHoldingFolder(folderPath);
        const std::optional<HeldFolder> held = OpenHoldingForUnhide(holding);
        if (!held) return std::nullopt;
        RenameFolderAt(At{held->folder.Fd(), EntryName(key)}, At{AT_FDCWD, folderPath});
        journal::Forget(holding, EntryName(key));
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
    FolderOutcome out = HideFailure(fs::FolderInUseError(std::move(holders)), folderPath);
    out.kind = FolderOutcome::Kind::MovedBackInUse;
    return out;
}

MoveResult UnhideFolder(const QString& listedPlace, int key, const QString& list,
                        const QString& target, const OutcomeSink& report) {
    const QString targetPath = target.isEmpty() ? listedPlace : target;
    MoveResult s;
    s.outcome.path = targetPath;
    try {
        if (fs::FolderExists(targetPath)) {
            FolderOutcome out;
            out.kind = FolderOutcome::Kind::SameFolderExists;
            out.path = targetPath;
            return FailedMove(std::move(out), report);
        }
        for (const QString& holding :
             {PrimaryHoldingFolder(listedPlace), AlternateHoldingFolder(listedPlace)}) {
            const QString entry = HoldingEntry(holding, key);
            if (!fs::FolderExists(entry + QLatin1Char('/'))) continue;
            // Only out of the user's own private holding folder: a link or a
            // folder of another user planted under its name must not bring
            // someone else's folder into the user's place.
            const std::optional<HeldFolder> held = OpenHoldingForUnhide(holding);
            if (!held || !CheckEntryToMove(*held, EntryName(key))) continue;
            if (auto refused = RefusedEntry(*held, entry, listedPlace, list, targetPath))
                return FailedMove(std::move(*refused), report);
            EnsureParentFolder(targetPath);
            MoveFolderAt(At{held->folder.Fd(), EntryName(key)}, entry, At{AT_FDCWD, targetPath});
            journal::Forget(holding, EntryName(key));
            s.HideSucceeded = true;
            s.outcome.kind = FolderOutcome::Kind::Unhidden;
            return s;
        }
    } catch (const RuntimeError& e) {
        return FailedMove(UnhideFailure(e, targetPath), report);
    }
    return s;
}

}  // namespace bv
