// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/repair.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <map>
#include <optional>
#include <set>

#include "hiding/encryptedfolder.h"
#include "hiding/folderplace.h"
#include "hiding/holdingcheck.h"
#include "hiding/journal.h"
#include "hiding/layout.h"
#include "hiding/resume.h"
#include "hiding/resumemark.h"
#include "hiding/walklock.h"
#include "platform/cryptengine.h"
#include "platform/database.h"
#include "platform/error.h"
#include "platform/filesystem.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/texts.h"
#include "store/folderkind.h"
#include "store/folderrow.h"
#include "store/listidentity.h"
#include "store/statements.h"

namespace bv {
namespace {

// Entries with no row whose journal line names a place on the same drive;
// through `others`, the entries of other lists found on the way, and through
// `setAside`, this list's entries set aside under a stamped name.
std::vector<FolderRow> Unlisted(const std::vector<FolderRow>& rows, const QString& list,
                                QStringList& others, QStringList& setAside) {
    std::set<int> keys;
    QSet<QString> places;
    for (const FolderRow& row : rows) {
        keys.insert(row.key);
        places.insert(row.FullPath());
    }
    static const QRegularExpression entryName(
        QStringLiteral("^Folder([1-9][0-9]{0,8})(_[0-9]+)?$"));
    std::vector<FolderRow> found;
    for (const QString& drive : paths::Drives()) {
        const QString holding = paths::JoinRoot(drive, HoldingFolderName);
        // Only the user's own private holding folder is believed: on a shared
        // drive another user could plant one with a journal of their making.
        journal::FullLines lines;
        try {
            const std::optional<HeldFolder> held = OpenHoldingForUnhide(holding);
            if (!held) continue;
            lines = journal::ReadLinesAt(held->folder.Fd());
        } catch (const RuntimeError&) {
            continue;
        }
        const std::map<QString, FolderKind> kinds = journal::KindsOf(lines);
        for (const auto& [entry, line] : lines) {
            const QRegularExpressionMatch m = entryName.match(entry);
            if (!m.hasMatch()) continue;
            const QString place = QFile::decodeName(line.path);
            const QString named = QCoreApplication::translate("bv::Repair", "%1  (from %2)")
                                      .arg(holding + QLatin1Char('/') + entry, place);
            const bool onDisk = fs::FolderExists(holding + QLatin1Char('/') + entry);
            if (!journal::OfList(line, list)) {
                if (onDisk) others << named;
                continue;
            }
            if (m.hasCaptured(2)) {
                if (onDisk) setAside << named;
                continue;
            }
            FolderRow row;
            row.key = m.captured(1).toInt();
            const qsizetype cut = place.lastIndexOf(paths::kSeparator);
            if (keys.count(row.key) || places.contains(place) || cut < 0) continue;
            if (!onDisk) continue;  // never moved in
            try {
                // A line written on another machine names a place elsewhere.
                if (PrimaryHoldingFolder(place) != holding) continue;
            } catch (const RuntimeError&) {
                continue;
            }
            row.parentPath = place.left(cut + 1);
            row.name = place.mid(cut + 1);
            // Listed again as the kind its maker recorded. An encrypted
            // folder is hidden unless a make stopped before its row left it
            // mounted at its place.
            const auto kind = kinds.find(entry);
            row.encrypted = kind != kinds.end() && kind->second == FolderKind::Encrypted;
            row.hidden = !row.encrypted || !crypt::IsMountPoint(place);
            keys.insert(row.key);
            places.insert(place);
            found.push_back(row);
        }
    }
    return found;
}

// Where a row's folder went with a stopped Resume All of this list: the
// resume folder on the row's own drive whose entry of its key stands there,
// its line naming the row's place.
std::optional<QString> ResumedEntry(const FolderRow& row, const QString& list,
                                    const std::vector<UnfinishedResume>& unfinished) {
    const QString entry = EntryName(row.key);
    for (const UnfinishedResume& resume : unfinished) {
        const auto line = resume.lines.find(entry);
        if (line == resume.lines.end() || !journal::OfList(line->second, list)) continue;
        if (QFile::decodeName(line->second.path) != row.FullPath()) continue;
        // A folder is only ever renamed within its drive.
        try {
            if (PrimaryHoldingFolder(row.FullPath()) !=
                paths::JoinRoot(resume.drive, HoldingFolderName))
                continue;
        } catch (const RuntimeError&) {
            continue;
        }
        const QString path = resume.folder + QLatin1Char('/') + entry;
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) return path;
    }
    return std::nullopt;
}

// Another list's entries are named once, not at every start: the ones named
// are kept in the user's registry store, remembered when the repair is
// written (the look at the disk writes nothing).
const QString kNamedOtherEntries = QStringLiteral("NamedOtherListsEntries");

QStringList NamedOtherEntries() {
    return registry::AsText(registry::GetKeyValue(registry::Hive::HKEY_LOCAL_MACHINE,
                                                  ListIdentityKey, kNamedOtherEntries))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList NotYetNamed(const QStringList& found) {
    if (found.isEmpty()) return found;
    const QStringList named = NamedOtherEntries();
    QStringList fresh;
    for (const QString& entry : found)
        if (!named.contains(entry)) fresh << entry;
    return fresh;
}

void RememberNamed(const QStringList& fresh) {
    if (fresh.isEmpty()) return;
    const auto hive = registry::Hive::HKEY_LOCAL_MACHINE;
    registry::CreateKey(hive, ListIdentityKey);
    registry::SetKeyValue(hive, ListIdentityKey, kNamedOtherEntries,
                          (NamedOtherEntries() + fresh).join(QLatin1Char('\n')), registry::REG_SZ);
}

}  // namespace

RepairReport RepairList(const ConnectionSource& connection, db::Workspace& workspace,
                        const StoreLocation& location) {
    return RepairList(ReadFolderRows(*connection(), sql::AllFolders()), connection, workspace,
                      location);
}

RepairPlan PlanRepair(const std::vector<FolderRow>& rows, const QString& list) {
    // Every row's holding folders are looked up: once per mount and folder.
    const paths::DriveRootMemo drives;
    HoldingListingMemo holdingEntries;
    RepairPlan plan;
    RepairReport& report = plan.report;
    const std::vector<UnfinishedResume> unfinished = UnfinishedResumes(list);
    for (const UnfinishedResume& resume : unfinished) plan.finishedResumes << resume.folder;
    for (const FolderRow& row : rows) {
        if (const std::optional<QString> resumed = ResumedEntry(row, list, unfinished)) {
            plan.resumed.push_back({row, *resumed});
            report.resumed << row.FullPath() + QStringLiteral("  (") + *resumed + QLatin1Char(')');
            continue;
        }
        if (row.encrypted && crypt::IsDeadMount(row.FullPath())) {
            // Nothing can be read there; the row says hidden once it is
            // unmounted, which the writing does.
            plan.deadMounts.push_back(row);
            if (!row.hidden) {
                plan.marks.push_back({row, true});
                report.nowHidden << row.FullPath();
            }
            continue;
        }
        const FolderPlace place = LocateFolder(row);
        if (row.encrypted && place == FolderPlace::Both) {
            report.placeTaken << row.FullPath();
        } else if (place == FolderPlace::InHolding && !row.hidden) {
            plan.marks.push_back({row, true});
            report.nowHidden << row.FullPath();
        } else if (place == FolderPlace::AtPlace && row.hidden) {
            plan.marks.push_back({row, false});
            report.nowVisible << row.FullPath();
        }
    }
    QStringList others, setAside;
    plan.unlisted = Unlisted(rows, list, others, setAside);
    report.otherLists = NotYetNamed(others);
    report.setAside = NotYetNamed(setAside);
    for (const FolderRow& row : plan.unlisted) report.relisted << row.FullPath();
    return plan;
}

namespace {

// The changes of the plan that still hold, looked at again on the disk and
// in the list as it is now; the report names only those.
struct Checked {
    std::vector<QString> statements;
    std::vector<int> resumedKeys;  // rows that go, their kinds with them
    std::vector<FolderRow> unlisted;
    RepairReport report;
};

Checked CheckAgain(const RepairPlan& plan, db::Database& database) {
    std::map<int, FolderRow> now;
    QSet<QString> placesNow;
    for (const FolderRow& row : ReadFolderRows(database, sql::AllFolders())) {
        placesNow.insert(row.FullPath());
        now.emplace(row.key, row);
    }
    // The row still stands as the plan read it.
    const auto unchanged = [&now](const FolderRow& row) {
        const auto it = now.find(row.key);
        return it != now.end() && it->second.FullPath() == row.FullPath() &&
               it->second.hidden == row.hidden;
    };
    Checked checked;
    RepairReport& report = checked.report;
    report.otherLists = plan.report.otherLists;
    report.setAside = plan.report.setAside;
    report.placeTaken = plan.report.placeTaken;
    for (const RepairPlan::Resumed& resumed : plan.resumed) {
        const QFileInfo entry(resumed.entry);
        if (!unchanged(resumed.row) || !entry.isDir() || entry.isSymLink() ||
            !ExistingHoldingEntry(resumed.row).isEmpty())
            continue;
        checked.resumedKeys.push_back(resumed.row.key);
        report.resumed << resumed.row.FullPath() + QStringLiteral("  (") + resumed.entry +
                              QLatin1Char(')');
    }
    for (const RepairPlan::Mark& mark : plan.marks) {
        const FolderPlace wanted = mark.hidden ? FolderPlace::InHolding : FolderPlace::AtPlace;
        if (!unchanged(mark.row) || LocateFolder(mark.row) != wanted) continue;
        checked.statements.push_back(mark.hidden ? sql::MarkHidden(mark.row.key)
                                                 : sql::MarkVisible(mark.row.key));
        (mark.hidden ? report.nowHidden : report.nowVisible) << mark.row.FullPath();
    }
    for (const FolderRow& row : plan.unlisted) {
        if (now.count(row.key) || placesNow.contains(row.FullPath())) continue;
        try {
            if (!fs::FolderExists(HoldingEntry(PrimaryHoldingFolder(row.FullPath()), row.key)))
                continue;
        } catch (const RuntimeError&) {
            continue;
        }
        checked.unlisted.push_back(row);
        report.relisted << row.FullPath();
    }
    return checked;
}

}  // namespace

RepairReport ApplyRepair(const RepairPlan& plan, const ConnectionSource& connection,
                         db::Workspace& workspace, const StoreLocation& location) {
    // Once the list is written: a stopped resume is finished (the list no
    // longer names what it moved), and the other lists' entries are named.
    const auto written = [&plan](const RepairReport& report) {
        for (const QString& folder : plan.finishedResumes) ForgetResumingMark(folder);
        RememberNamed(report.otherLists + report.setAside);
        return report;
    };
    if (!plan.report.Changed() && plan.deadMounts.empty()) return written(plan.report);
    // No walk of another process moves folders between the look and the
    // writing.
    const WalkLock walking(location);
    // Only the mount goes, and only one still dead: the cipher folder stays.
    for (const FolderRow& row : plan.deadMounts)
        if (crypt::IsDeadMount(row.FullPath())) HideEncryptedFolder(row);
    const std::shared_ptr<db::Database> database = connection();
    workspace.BeginTrans();
    Checked checked;
    try {
        checked = CheckAgain(plan, *database);
        for (const int key : checked.resumedKeys) DeleteFolderRow(*database, key);
        for (const QString& statement : checked.statements) database->Execute(statement);
        if (!checked.unlisted.empty()) {
            auto rs = database->OpenRecordset(sql::AllFolders());
            for (const FolderRow& row : checked.unlisted) AddFolderRecord(*rs, row);
        }
        for (const FolderRow& row : checked.unlisted)
            if (row.encrypted) SetFolderKind(*database, row.key, FolderKind::Encrypted);
    } catch (...) {
        workspace.Rollback();
        throw;
    }
    workspace.CommitTrans();
    return written(checked.report);
}

RepairReport RepairList(const std::vector<FolderRow>& rows, const ConnectionSource& connection,
                        db::Workspace& workspace, const StoreLocation& location) {
    return ApplyRepair(PlanRepair(rows, ListIdentityOf(*connection())), connection, workspace,
                       location);
}

}  // namespace bv
