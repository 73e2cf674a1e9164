// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/resume.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <cerrno>

#include "hiding/encryptedfolder.h"
#include "hiding/folderplace.h"
#include "hiding/hidefolder.h"
#include "hiding/holdingcheck.h"
#include "hiding/journal.h"
#include "hiding/layout.h"
#include "hiding/recordmove.h"
#include "hiding/resumeshared.h"
#include "platform/database.h"
#include "platform/error.h"
#include "platform/events.h"
#include "platform/filesystem.h"
#include "platform/handlernumbers.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "store/folderkind.h"
#include "store/listidentity.h"
#include "store/statements.h"

namespace bv {
namespace {

std::function<QDateTime()>& ClockOverride() {
    static std::function<QDateTime()> clock;
    return clock;
}

// Anything standing under the name takes it, a file or a dangling link too:
// the unhide could not move the folder there.
bool Taken(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Lines for the entries of this holding folder that the journal does not
// name but the list does, so the names survive the emptying of the list.
// A row belongs here when its folder lies on this drive and its entry is in
// this holding folder. Written before the move, so the lines travel with it;
// a journal that cannot be written does not keep the folders hidden.
void JournalFromRows(const HeldFolder& held, const QString& driveRoot,
                     const std::vector<FolderRow>& rows, const QString& list) {
    if (rows.empty()) return;
    const QString root = paths::DriveRoot(driveRoot);
    const journal::Lines known = journal::Read(held.path);
    journal::Lines missing;
    for (const FolderRow& row : rows) {
        const QString entry = EntryName(row.key);
        if (known.count(entry) || missing.count(entry)) continue;
        if (!FolderExistsAt(At{held.folder.Fd(), entry})) continue;
        if (paths::DriveRoot(row.FullPath()) != root) continue;
        missing[entry] = QFile::encodeName(row.FullPath());
    }
    if (missing.empty()) return;
    try {
        journal::Supplement(held.path, missing, list);
    } catch (const RuntimeError&) {
    }
}

// The rename went through the drive's top folder by name: where others may
// rearrange that folder, something else could have stood under the name by
// then. What now bears the resume name must be the folder that was checked.
void EnsureMovedTheCheckedFolder(const HeldFolder& held, const QString& holdingName,
                                 const QString& targetName) {
    struct stat checked, moved;
    if (::fstat(held.folder.Fd(), &checked) == 0 &&
        ::fstatat(held.root.Fd(), QFile::encodeName(targetName).constData(), &moved,
                  AT_SYMLINK_NOFOLLOW) == 0 &&
        checked.st_dev == moved.st_dev && checked.st_ino == moved.st_ino)
        return;
    try {
        RenameFolderAt(At{held.root.Fd(), targetName}, At{held.root.Fd(), holdingName});
    } catch (const RuntimeError&) {
    }
    throw RuntimeError(kErrPathFileAccess, QCoreApplication::translate(
                                               "bv::Resume",
                                               "The holding folder was replaced while it was being "
                                               "resumed: %1")
                                               .arg(held.path));
}

// Why a holding folder stays: an encrypted folder in it could not be locked.
QString EncryptedInUse(const FolderOutcome& held) {
    QStringList programs;
    for (const fs::FolderHolder& holder : held.holders)
        programs << QStringLiteral("%1 (%2)").arg(holder.program).arg(holder.pid);
    if (programs.isEmpty())
        return QCoreApplication::translate("bv::Resume",
                                           "The encrypted folder %1 could not be locked, so its "
                                           "holding folder was not resumed: %2")
            .arg(held.path, held.description);
    return QCoreApplication::translate("bv::Resume",
                                       "The encrypted folder %1 is in use by %2, so it could not "
                                       "be locked and its holding folder was not resumed.")
        .arg(held.path, programs.join(QStringLiteral(", ")));
}

// The resume folder's name: the stamp, or the first free "<stamp>_<n>" from
// 2 when something stands under it already (a resume of the same second).
QString FreeResumeName(const QString& driveRoot, const QDateTime& when) {
    const QString base = ResumeFolderPrefix + Stamp(when);
    QString name = base;
    for (int n = 2; n < 1000 && Taken(paths::JoinRoot(driveRoot, name)); ++n)
        name = base + QLatin1Char('_') + QString::number(n);
    return name;
}

// The list lets go of every folder that is no longer in a holding folder;
// those whose holding folder stayed (refused, in use) keep their rows. A
// list that could not be read is emptied, as there is nothing to tell by.
void ForgetResumed(db::Database& database, const std::vector<FolderRow>& rows, bool rowsRead) {
    if (!rowsRead) return DeleteAllFolderRows(database);
    for (const FolderRow& row : rows)
        if (ExistingHoldingEntry(row).isEmpty()) DeleteFolderRow(database, row.key);
}

}  // namespace

void ShowResumeFolder(const ResumeContext& context, const QString& resumeFolder) {
    // The journal is a file: a resume folder of nothing but it stays shut.
    if (fs::GetFolder(resumeFolder).subFolders > 0) {
        if (context.open) context.open(resumeFolder);
        DoEvents(201);
    }
    DoEvents(1);
}

QString AnnouncedResumeName(const QDateTime& when) {
    const QDate d = when.date();
    const QTime t = when.time();
    QString name = ResumeFolderPrefix;
    for (int part : {d.year(), d.month(), d.day(), t.hour(), t.minute()})
        name += QString::number(part);
    return name + QStringLiteral("xx") + paths::kSeparator;
}

std::optional<QString> ResumeHoldingFolder(const ResumeContext& context, const QString& driveRoot,
                                           const QString& holdingFolder) {
    if (!fs::FolderExists(holdingFolder)) {
        DoEvents(1);
        return std::nullopt;
    }
    const QString holdingName = holdingFolder.mid(holdingFolder.lastIndexOf(paths::kSeparator) + 1);
    const QString targetName = FreeResumeName(driveRoot, context.now());
    const QString target = paths::JoinRoot(driveRoot, targetName);
    try {
        // Only the user's own private holding folder: on a shared drive
        // another user may have planted one, or a link, under its name. It
        // is let go for the in-use test, which would count the program's own
        // hold on it as a use, and checked again when held for the move.
        std::vector<EncryptedEntry> encrypted;
        {
            const std::optional<HeldFolder> first = OpenHoldingForUnhide(holdingFolder);
            if (!first) return std::nullopt;  // gone meanwhile
            encrypted =
                EncryptedEntriesOf(first->folder.Fd(), first->path, context.rows, context.list);
        }
        // A mounted cipher folder must not move under its engine: each is
        // locked first, and one in use keeps the holding folder here.
        if (const std::optional<FolderOutcome> held = LockEncryptedEntries(encrypted))
            throw RuntimeError(kErrAccessDenied, EncryptedInUse(*held));
        const auto landed = [&](const std::optional<QString>& target) {
            if (target && context.encrypted)
                for (const EncryptedEntry& e : encrypted)
                    if (FolderExistsAt(At{AT_FDCWD, *target + QLatin1Char('/') + e.entry}))
                        context.encrypted(*target + QLatin1Char('/') + e.entry);
            return target;
        };
        if (fs::FolderInUse(holdingFolder))
            throw RuntimeError(kErrAccessDenied, SystemErrorText(EACCES));
        const std::optional<HeldFolder> held = OpenHoldingForUnhide(holdingFolder);
        if (!held) return std::nullopt;
        JournalFromRows(*held, driveRoot, context.rows, context.list);
        const SharedHolding shared = SplitByList(*held, context.list);
        if (!shared.others.isEmpty())
            return landed(ResumeOwnEntries(context, *held, targetName, shared));
        CheckEntriesToMove(*held);
        LeaveResumingMark(held->folder.Fd(), context.list);
        // Whole, by a rename beside it: an existing destination fails the move.
        try {
            RenameFolderAt(At{held->root.Fd(), holdingName}, At{held->root.Fd(), targetName});
        } catch (const RuntimeError&) {
            ::unlinkat(held->folder.Fd(), QFile::encodeName(ResumingMarkName).constData(), 0);
            throw;
        }
        EnsureMovedTheCheckedFolder(*held, holdingName, targetName);
        DoEvents(501);
        // The file managers' list names folders by name: the holding folder's
        // line now names nothing, and the resume folder is shown.
        fs::UnmarkHidden(holdingFolder);
        fs::UnmarkHidden(target);
        DoEvents(501);
        ShowResumeFolder(context, target);
        return landed(target);
    } catch (const RuntimeError& e) {
        if (context.failed) context.failed(ResumeFailure{e.Description(), target});
    }
    return std::nullopt;
}

QStringList ResumeAllDrives(const ResumeContext& context, const QStringList& drives) {
    QStringList made;
    for (const QString& drive : drives) {
        for (const QString& name : {HoldingFolderName, AlternateHoldingFolderName}) {
            try {
                if (auto target = ResumeHoldingFolder(context, drive, paths::JoinRoot(drive, name)))
                    made << *target;
            } catch (const std::exception&) {
                // One drive that cannot be walked does not keep the others.
            }
        }
    }
    return made;
}

ResumeTarget FreeResumeTarget(const FolderRow& folder) {
    QString base = folder.FullPath();
    if (base.endsWith(paths::kSeparator)) base.chop(1);
    int n = 2;
    while (n < 999 && Taken(base + QString::number(n))) ++n;
    return {base + QString::number(n), folder.name + QString::number(n)};
}

void ResumeCommands::ResumeSelected(const ResumeConfirm& confirm) {
    const std::optional<FolderRow> folder = host_.SelectedFolder();
    // An encrypted folder's cipher folder stays in its holding entry while
    // shown too: it is brought out as well, locked first.
    if (!folder || !(folder->hidden || folder->encrypted)) return;
    // Inside another command (it let events run) that command still owns the
    // pointer: it is left as it had it.
    const bool inAnother = guard_.Busy();
    host_.SetBusyPointer(true);
    guard_.RunRegardless(
        handler::kResumeSelected, MsgIcon::None,
        [&] {
            const ResumeTarget target = FreeResumeTarget(*folder);
            if (!confirm(target.path)) return;
            // Where an undo puts it back if the list cannot record the move.
            const QString cameFrom = ExistingHoldingEntry(*folder);
            const QString list = ListIdentityOf(*host_.FolderDatabase());
            if (folder->encrypted) {
                if (HideEncryptedFolder(*folder, window_.unhideFailed).HideFailed) return;
            }
            // Beside the place its journal line names, never beside another.
            const bool moved =
                (folder->encrypted
                     ? MoveCipherFolderOut(*folder, list, target.path, window_.unhideFailed)
                     : UnhideFolder(folder->FullPath(), folder->key, list, target.path,
                                    window_.unhideFailed))
                    .HideSucceeded;
            DoEvents(101);
            if (moved) {
                try {
                    // The cipher folder is an ordinary folder to the list
                    // from now on: the row names it, of no kind.
                    db::Database& database = *host_.FolderDatabase();
                    RunAsOneStep(database, [&] {
                        database.Execute(sql::MarkVisibleRenamed(folder->key, target.name));
                        ForgetFolderKind(database, folder->key);
                    });
                } catch (const RuntimeError& e) {
                    FolderRow resumed = *folder;
                    resumed.name = target.name;
                    throw UndoneMove(e, resumed, false, cameFrom, list, folder->FullPath());
                }
                DoEvents(1);
                if (window_.showRenamed) window_.showRenamed(*folder, target.name);
                if (folder->encrypted && window_.encryptedResumed)
                    window_.encryptedResumed({target.path});
            }
            DoEvents(1);
            host_.DetailsUpdate();
        },
        [&] {
            if (!inAnother) host_.SetBusyPointer(false);
        });
}

void ResumeCommands::ResumeAll(const ResumeConfirm& confirm) {
    guard_.RunRegardless(handler::kResumeAll, MsgIcon::None, [&] {
        ResumeContext context;
        if (ClockOverride()) context.now = ClockOverride();
        if (!confirm(AnnouncedResumeName(context.now()))) return;
        context.open = window_.open;
        context.failed = window_.failed;
        QStringList encrypted;
        context.encrypted = [&encrypted](const QString& folder) { encrypted << folder; };
        // A list that cannot be read is what this command is for: the
        // journals in the holding folders are then all there is.
        try {
            context.rows = ReadFolderRows(*host_.FolderDatabase(), sql::AllFolders());
            context.rowsRead = true;
            context.list = ListIdentityOf(*host_.FolderDatabase());
        } catch (const std::exception&) {
            // Its own entries are still told from another list's by the
            // registry's copy of its identity.
            context.list = RegistryListIdentity();
        }
        const QStringList made = ResumeAllDrives(context, paths::Drives());
        DoEvents(101);
        ForgetResumed(*host_.FolderDatabase(), context.rows, context.rowsRead);
        for (const QString& folder : made) ForgetResumingMark(folder);
        DoEvents(101);
        host_.RefreshList(true);
        if (!encrypted.isEmpty() && window_.encryptedResumed) window_.encryptedResumed(encrypted);
    });
}

void SetResumeClock(std::function<QDateTime()> clock) {
    ClockOverride() = std::move(clock);
}

}  // namespace bv
