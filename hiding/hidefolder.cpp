// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/hidefolder.h"

#include <fcntl.h>
#include <QCoreApplication>
#include <future>
#include <optional>

#include "hiding/entryorigin.h"
#include "hiding/holdingcheck.h"
#include "hiding/journal.h"
#include "hiding/layout.h"
#include "hiding/walksnapshot.h"
#include "platform/error.h"
#include "platform/events.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/openfiles.h"
#include "platform/texts.h"
#include "platform/traces.h"

namespace bv {
namespace {

// Who holds the folder, after the warning's own text: a restart is seldom
// needed once the user knows which program to close.
QString HeldOpenBy(const RuntimeError& e) {
    const auto* inUse = dynamic_cast<const fs::FolderInUseError*>(&e);
    if (!inUse || inUse->Holders().empty()) return QString();
    constexpr size_t kNamed = 5;
    const std::vector<fs::FolderHolder>& holders = inUse->Holders();
    QString text = CrLf + CrLf + QCoreApplication::translate("bv::HideFolder", "Held open by:");
    for (size_t i = 0; i < holders.size() && i < kNamed; ++i) {
        const QString name = holders[i].program.isEmpty()
                                 ? QCoreApplication::translate("bv::HideFolder", "(ended)")
                                 : holders[i].program;
        text +=
            CrLf + name + QStringLiteral(" (") + QString::number(holders[i].pid) + QLatin1Char(')');
    }
    if (holders.size() > kNamed)
        text += CrLf + QCoreApplication::translate("bv::HideFolder", "and %1 more")
                           .arg(holders.size() - kNamed);
    return text;
}

// Files whose paths are too long to read and that could not be looked for in
// the folder are not counted; when the hide is refused all the same, their
// holders are named too.
QString UncheckedBy(const QString& folderPath) {
    QString text;
    for (const fs::FolderHolder& holder : fs::UncheckedHolders(folderPath))
        text +=
            CrLf + QCoreApplication::translate("bv::HideFolder",
                                               "A program holds a file whose path is too long to "
                                               "check: %1 (%2)")
                       .arg(holder.program, QString::number(holder.pid));
    return text.isEmpty() ? text : CrLf + text;
}

void ShowHideFailure(const RuntimeError& e, const QString& folderPath) {
    if (e.Number() == kErrAccessDenied) {
        MsgBox(QCoreApplication::translate("bv::HideFolder",
                                           "One or more files in this folder is in using, \r\n"
                                           "this folder cannot be hidden now, \r\n"
                                           "please reboot the computer and try again. ") +
                   CrLf + CrLf + folderPath + HeldOpenBy(e) + UncheckedBy(folderPath),
               QCoreApplication::translate("bv::HideFolder", "Warning"), MsgButtons::OK,
               MsgIcon::Exclamation);
    } else {
        MsgBox(HandlerErrorText(e, 43), QString(), MsgButtons::OK, MsgIcon::Critical);
    }
}

void ShowSameFolderWarning(const QString& targetPath) {
    MsgBox(QCoreApplication::translate("bv::HideFolder",
                                       "There are a same folder has existed, please rename it "
                                       "first: \r\n\r\n      %1\r\n\r\n or use the following "
                                       "menu to resume this hidden folder to a new location. "
                                       "\r\n\r\n      Operate | Resume the Selected Folder")
               .arg(targetPath),
           QCoreApplication::translate("bv::HideFolder", "Warning"), MsgButtons::OK,
           MsgIcon::Exclamation);
}

void ShowUnhideFailure(const RuntimeError& e) {
    MsgBox(QCoreApplication::translate("bv::HideFolder", "Error: %1").arg(e.Description()) + CrLf +
               CrLf +
               QCoreApplication::translate("bv::HideFolder",
                                           "This folder cannot be unhidden now, \r\n"
                                           "please reboot the computer and try again. ") +
               CrLf + CrLf +
               QCoreApplication::translate(
                   "bv::HideFolder",
                   "If the error continue, please use the menu \"Operate | Resume All Hidden "
                   "Folder\".") +
               HeldOpenBy(e),
           QCoreApplication::translate("bv::HideFolder", "Warning"), MsgButtons::OK,
           MsgIcon::Exclamation);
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

MoveResult HideFolder(const QString& folderPath, int key, const QString& list, int passesAfter) {
    MoveResult s;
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
        held = OpenHoldingForHide(holding);
        if (held->created) DoEvents(1);
        fs::MarkHidden(holding);
        if (held->created) traces::KeepOutOfSearch(holding);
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
                return s;
            }
            throw fs::FolderInUseError(std::move(holders));
        }
        s.HideSucceeded = true;
    } catch (const RuntimeError& e) {
        s.HideFailed = true;
        // A holding folder this hide made for nothing does not stay behind.
        if (held && held->created) RemoveUnusedHolding(*held);
        ShowHideFailure(e, folderPath);
    }
    if (!passesMade) DoEvents(passesAfter);
    return s;
}

bool ReturnHeldFolder(const QString& folderPath, int key, std::vector<fs::FolderHolder> holders) {
    try {
        const QString holding = PrimaryHoldingFolder(folderPath);
        const std::optional<HeldFolder> held = OpenHoldingForUnhide(holding);
        if (!held) return false;
        RenameFolderAt(At{held->folder.Fd(), EntryName(key)}, At{AT_FDCWD, folderPath});
        journal::Forget(holding, EntryName(key));
    } catch (const RuntimeError&) {
        return false;
    }
    ShowHideFailure(fs::FolderInUseError(std::move(holders)), folderPath);
    return true;
}

MoveResult UnhideFolder(const QString& listedPlace, int key, const QString& list,
                        const QString& target) {
    const QString targetPath = target.isEmpty() ? listedPlace : target;
    MoveResult s;
    try {
        if (fs::FolderExists(targetPath)) {
            ShowSameFolderWarning(targetPath);
            s.HideFailed = true;
            return s;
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
            const EntryVerdict verdict = CheckEntryOrigin(*held, EntryName(key), listedPlace, list);
            if (!verdict.MayMove()) {
                MsgBox(EntryRefusedText(verdict, entry, listedPlace),
                       QCoreApplication::translate("bv::HideFolder", "Warning"), MsgButtons::OK,
                       MsgIcon::Exclamation);
                s.HideFailed = true;
                return s;
            }
            EnsureParentFolder(targetPath);
            MoveFolderAt(At{held->folder.Fd(), EntryName(key)}, entry, At{AT_FDCWD, targetPath});
            journal::Forget(holding, EntryName(key));
            s.HideSucceeded = true;
            return s;
        }
    } catch (const RuntimeError& e) {
        s.HideFailed = true;
        ShowUnhideFailure(e);
    }
    return s;
}

}  // namespace bv
