// SPDX-License-Identifier: GPL-3.0-or-later
// An encrypted folder let go of by the list, by Remove or by a resume: its
// cipher folder leaves the holding folder unchanged, never mounted, so the
// user opens it with the engine by hand.
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <set>

#include "hiding/encryptedfolder.h"
#include "hiding/folderplace.h"
#include "hiding/holdingcheck.h"
#include "hiding/journal.h"
#include "hiding/layout.h"
#include "platform/cryptengine.h"
#include "platform/database.h"
#include "platform/error.h"
#include "platform/openfiles.h"
#include "platform/paths.h"

namespace bv {

MoveResult RemoveEncryptedFolder(const FolderRow& folder, const QString& list,
                                 const ConnectionSource& connection, const OutcomeSink& report) {
    // Locked first, as a hide locks it: a program that holds a file inside
    // keeps it mounted and listed. A folder not mounted loses only an empty
    // mount point here.
    const MoveResult locked = HideEncryptedFolder(folder, report);
    if (locked.HideFailed) return locked;
    // The checked rename of an unhide, to the row's own place: out of the
    // user's own holding folder only, never over something standing there,
    // its journal lines (the kind line too) dropped once it moved.
    MoveResult out = MoveCipherFolderOut(folder, list, QString(), report);
    if (out.HideFailed) return out;
    DeleteFolderRow(*connection(), folder.key);
    out.HideSucceeded = true;
    out.outcome.path = folder.FullPath();
    return out;
}

MoveResult MoveCipherFolderOut(const FolderRow& folder, const QString& list, const QString& target,
                               const OutcomeSink& report) {
    // Bounded: a program of the user's own named so is refused as any holder.
    const QDeadlineTimer limit(std::chrono::seconds(5));
    for (;;) {
        MoveResult out = UnhideFolder(folder.FullPath(), folder.key, list, target);
        const bool engineOnly = out.HideFailed && !out.outcome.holders.empty() &&
                                std::all_of(out.outcome.holders.begin(), out.outcome.holders.end(),
                                            [](const fs::FolderHolder& holder) {
                                                return holder.program == QLatin1String("gocryptfs");
                                            });
        if (!engineOnly || limit.hasExpired()) {
            if (out.HideFailed && report) report(out.outcome);
            return out;
        }
        QThread::msleep(10);
    }
}

namespace {

// The engine leaves a moment after its unmount returns, still holding files
// of the cipher folder: it is found beforehand by its command line, which
// names the cipher folder, and waited for before the cipher folder moves.
std::vector<int> EnginesOf(const QString& cipherFolder) {
    return fs::ProcessesNaming(QFile::encodeName(cipherFolder));
}

void AwaitEnginesGone(const std::vector<int>& engines) {
    // Bounded: a program of the user's that held a file of the cipher folder
    // itself is refused by the move, named as any holder is.
    const QDeadlineTimer limit(std::chrono::seconds(5));
    for (const int engine : engines)
        while (!fs::ProcessEnded(engine) && !limit.hasExpired()) QThread::msleep(10);
}

}  // namespace

std::vector<EncryptedEntry> EncryptedEntriesOf(int holdingFd, const QString& holdingPath,
                                               const std::vector<FolderRow>& rows,
                                               const QString& list) {
    std::vector<EncryptedEntry> found;
    std::set<QString> entries;
    const journal::FullLines lines = journal::ReadLinesAt(holdingFd);
    for (const auto& [entry, kind] : journal::KindsOf(lines)) {
        const auto line = lines.find(entry);
        if (kind != FolderKind::Encrypted || line == lines.end() ||
            !journal::OfList(line->second, list) || !FolderExistsAt(At{holdingFd, entry}))
            continue;
        const QString place = QFile::decodeName(line->second.path);
        const qsizetype cut = place.lastIndexOf(paths::kSeparator);
        if (cut < 0) continue;
        EncryptedEntry e;
        e.entry = entry;
        e.cipher = holdingPath + QLatin1Char('/') + entry;
        e.row.parentPath = place.left(cut + 1);
        e.row.name = place.mid(cut + 1);
        e.row.encrypted = true;
        found.push_back(e);
        entries.insert(entry);
    }
    for (const FolderRow& row : rows) {
        const QString entry = EntryName(row.key);
        if (!row.encrypted || entries.count(entry) || !FolderExistsAt(At{holdingFd, entry}))
            continue;
        // Only a row whose entry this holding folder is: its drive's own.
        try {
            if (PrimaryHoldingFolder(row.FullPath()) != holdingPath &&
                AlternateHoldingFolder(row.FullPath()) != holdingPath)
                continue;
        } catch (const RuntimeError&) {
            continue;
        }
        found.push_back({entry, holdingPath + QLatin1Char('/') + entry, row});
        entries.insert(entry);
    }
    return found;
}

std::optional<FolderOutcome> LockEncryptedEntries(const std::vector<EncryptedEntry>& entries) {
    for (const EncryptedEntry& e : entries) {
        const QString place = e.row.FullPath();
        if (!crypt::IsMountPoint(place) && !crypt::IsDeadMount(place)) continue;
        const std::vector<int> engines = EnginesOf(e.cipher);
        const MoveResult locked = HideEncryptedFolder(e.row);
        if (locked.HideFailed) return locked.outcome;
        AwaitEnginesGone(engines);
    }
    return std::nullopt;
}

}  // namespace bv
