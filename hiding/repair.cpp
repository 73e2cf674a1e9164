// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/repair.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <optional>
#include <set>

#include "hiding/folderplace.h"
#include "hiding/holdingcheck.h"
#include "hiding/journal.h"
#include "hiding/layout.h"
#include "hiding/resume.h"
#include "platform/database.h"
#include "platform/error.h"
#include "platform/filesystem.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/texts.h"
#include "store/folderrow.h"
#include "store/listidentity.h"
#include "store/statements.h"

namespace bv {
namespace {

// Entries with no row whose journal line names a place on the same drive;
// through `others`, the entries of other lists found on the way.
std::vector<FolderRow> Unlisted(const std::vector<FolderRow>& rows, const QString& list,
                                QStringList& others) {
    std::set<int> keys;
    QSet<QString> places;
    for (const FolderRow& row : rows) {
        keys.insert(row.key);
        places.insert(row.FullPath());
    }
    static const QRegularExpression entryName(QStringLiteral("^Folder([1-9][0-9]{0,8})$"));
    std::vector<FolderRow> found;
    for (const QString& drive : paths::Drives()) {
        const QString holding = paths::JoinRoot(drive, HoldingFolderName);
        // Only the user's own private holding folder is believed: on a shared
        // drive another user could plant one with a journal of their making.
        try {
            if (!OpenHoldingForUnhide(holding)) continue;
        } catch (const RuntimeError&) {
            continue;
        }
        for (const auto& [entry, line] : journal::ReadLines(holding)) {
            const QRegularExpressionMatch m = entryName.match(entry);
            if (!m.hasMatch()) continue;
            FolderRow row;
            row.key = m.captured(1).toInt();
            const QString place = QFile::decodeName(line.path);
            if (!journal::OfList(line, list)) {
                if (fs::FolderExists(holding + QLatin1Char('/') + entry))
                    others << holding + QLatin1Char('/') + entry + QStringLiteral("  (") +
                                  QCoreApplication::translate("bv::Repair", "from ") + place +
                                  QLatin1Char(')');
                continue;
            }
            const qsizetype cut = place.lastIndexOf(paths::kSeparator);
            if (keys.count(row.key) || places.contains(place) || cut < 0) continue;
            if (!fs::FolderExists(holding + QLatin1Char('/') + entry)) continue;  // never moved in
            try {
                // A line written on another machine names a place elsewhere.
                if (PrimaryHoldingFolder(place) != holding) continue;
            } catch (const RuntimeError&) {
                continue;
            }
            row.parentPath = place.left(cut + 1);
            row.name = place.mid(cut + 1);
            row.hidden = true;
            keys.insert(row.key);
            places.insert(place);
            found.push_back(row);
        }
    }
    return found;
}

// The resume folders of a Resume All that was stopped before it emptied the
// list: each still holds its mark. Only real folders of the user's count.
struct UnfinishedResume {
    QString folder;
    journal::FullLines lines;
};

std::vector<UnfinishedResume> UnfinishedResumes() {
    std::vector<UnfinishedResume> found;
    for (const QString& drive : paths::Drives()) {
        const QStringList names = QDir(drive).entryList({ResumeFolderPrefix + QLatin1Char('*')},
                                                        QDir::Dirs | QDir::Hidden | QDir::System);
        for (const QString& name : names) {
            const QString folder = paths::JoinRoot(drive, name);
            const QFileInfo info(folder);
            if (info.isSymLink() || info.ownerId() != ::geteuid()) continue;
            const QFileInfo mark(folder + QLatin1Char('/') + ResumingMarkName);
            if (!mark.isFile() || mark.isSymLink()) continue;
            found.push_back({folder, journal::ReadLines(folder)});
        }
    }
    return found;
}

// Where a row's folder went with a stopped Resume All: the resume folder
// whose entry of its key stands there, its line naming the row's place.
std::optional<QString> ResumedEntry(const FolderRow& row, const QString& list,
                                    const std::vector<UnfinishedResume>& unfinished) {
    const QString entry = EntryName(row.key);
    for (const UnfinishedResume& resume : unfinished) {
        const auto line = resume.lines.find(entry);
        if (line == resume.lines.end() || !journal::OfList(line->second, list)) continue;
        if (QFile::decodeName(line->second.path) != row.FullPath()) continue;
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

RepairReport RepairList(const ConnectionSource& connection, db::Workspace& workspace) {
    return RepairList(ReadFolderRows(*connection(), sql::AllFolders()), connection, workspace);
}

RepairPlan PlanRepair(const std::vector<FolderRow>& rows, const QString& list) {
    // Every row's holding folders are looked up: once per mount and folder.
    const paths::DriveRootMemo drives;
    HoldingListingMemo holdingEntries;
    RepairPlan plan;
    RepairReport& report = plan.report;
    const std::vector<UnfinishedResume> unfinished = UnfinishedResumes();
    for (const UnfinishedResume& resume : unfinished) plan.finishedResumes << resume.folder;
    for (const FolderRow& row : rows) {
        if (const std::optional<QString> resumed = ResumedEntry(row, list, unfinished)) {
            plan.statements.push_back(sql::DeleteFolder(row.key));
            report.resumed << row.FullPath() + QStringLiteral("  (") + *resumed + QLatin1Char(')');
            continue;
        }
        const FolderPlace place = LocateFolder(row);
        if (place == FolderPlace::InHolding && !row.hidden) {
            plan.statements.push_back(sql::MarkHidden(row.key));
            report.nowHidden << row.FullPath();
        } else if (place == FolderPlace::AtPlace && row.hidden) {
            plan.statements.push_back(sql::MarkVisible(row.key));
            report.nowVisible << row.FullPath();
        }
    }
    QStringList others;
    plan.unlisted = Unlisted(rows, list, others);
    report.otherLists = NotYetNamed(others);
    for (const FolderRow& row : plan.unlisted) report.relisted << row.FullPath();
    return plan;
}

RepairReport ApplyRepair(const RepairPlan& plan, const ConnectionSource& connection,
                         db::Workspace& workspace) {
    // Once the list is written: a stopped resume is finished (the list no
    // longer names what it moved), and the other lists' entries are named.
    const auto written = [&plan] {
        for (const QString& folder : plan.finishedResumes) ForgetResumingMark(folder);
        RememberNamed(plan.report.otherLists);
    };
    if (!plan.report.Changed()) {
        written();
        return plan.report;
    }
    const std::shared_ptr<db::Database> database = connection();
    workspace.BeginTrans();
    try {
        for (const QString& statement : plan.statements) database->Execute(statement);
        if (!plan.unlisted.empty()) {
            auto rs = database->OpenRecordset(sql::AllFolders());
            for (const FolderRow& row : plan.unlisted) AddFolderRecord(*rs, row);
        }
    } catch (...) {
        workspace.Rollback();
        throw;
    }
    workspace.CommitTrans();
    written();
    return plan.report;
}

RepairReport RepairList(const std::vector<FolderRow>& rows, const ConnectionSource& connection,
                        db::Workspace& workspace) {
    return ApplyRepair(PlanRepair(rows, ListIdentityOf(*connection())), connection, workspace);
}

QString RepairText(const RepairReport& report) {
    QString text;
    if (report.Changed())
        text = QCoreApplication::translate("bv::Repair",
                                           "The private folders list has been brought in line "
                                           "with the folders on the disk:") +
               CrLf;
    auto block = [&text](const QString& heading, const QStringList& paths) {
        if (paths.isEmpty()) return;
        text += CrLf + heading + CrLf;
        for (const QString& path : paths) text += QStringLiteral("      ") + path + CrLf;
    };
    block(QCoreApplication::translate("bv::Repair", "Now hidden (found in their holding folder):"),
          report.nowHidden);
    block(QCoreApplication::translate("bv::Repair", "Now unhidden (found at their place):"),
          report.nowVisible);
    block(QCoreApplication::translate("bv::Repair",
                                      "Listed again (found in a holding folder without a row):"),
          report.relisted);
    block(QCoreApplication::translate("bv::Repair",
                                      "Resumed by \"Resume All Hidden Folders\", which was "
                                      "stopped before it could empty the list (each folder is in "
                                      "the resume folder named):"),
          report.resumed);
    block(QCoreApplication::translate("bv::Repair",
                                      "Hidden by another private folders list, so left where "
                                      "they are:"),
          report.otherLists);
    if (!report.otherLists.isEmpty())
        text += CrLf +
                QCoreApplication::translate("bv::Repair",
                                            "If they are yours, use the menu \"Operate | Resume "
                                            "All Hidden Folders\" to bring them back.") +
                CrLf;
    return text;
}

}  // namespace bv
