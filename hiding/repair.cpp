// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/repair.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <set>

#include "hiding/folderplace.h"
#include "hiding/holdingcheck.h"
#include "hiding/journal.h"
#include "hiding/layout.h"
#include "platform/database.h"
#include "platform/error.h"
#include "platform/filesystem.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "store/folderrow.h"
#include "store/statements.h"

namespace bv {
namespace {

// Entries with no row whose journal line names a place on the same drive.
std::vector<FolderRow> Unlisted(const std::vector<FolderRow>& rows) {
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
        for (const auto& [entry, bytes] : journal::Read(holding)) {
            const QRegularExpressionMatch m = entryName.match(entry);
            if (!m.hasMatch()) continue;
            FolderRow row;
            row.key = m.captured(1).toInt();
            const QString place = QFile::decodeName(bytes);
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

}  // namespace

RepairReport RepairList(const ConnectionSource& connection, db::Workspace& workspace) {
    return RepairList(ReadFolderRows(*connection(), sql::AllFolders()), connection, workspace);
}

RepairReport RepairList(const std::vector<FolderRow>& rows, const ConnectionSource& connection,
                        db::Workspace& workspace) {
    // Every row's holding folders are looked up: once per mount and folder.
    const paths::DriveRootMemo drives;
    HoldingListingMemo holdingEntries;
    RepairReport report;
    std::vector<QString> statements;
    for (const FolderRow& row : rows) {
        const FolderPlace place = LocateFolder(row);
        if (place == FolderPlace::InHolding && !row.hidden) {
            statements.push_back(sql::MarkHidden(row.key));
            report.nowHidden << row.FullPath();
        } else if (place == FolderPlace::AtPlace && row.hidden) {
            statements.push_back(sql::MarkVisible(row.key));
            report.nowVisible << row.FullPath();
        }
    }
    const std::vector<FolderRow> unlisted = Unlisted(rows);
    for (const FolderRow& row : unlisted) report.relisted << row.FullPath();
    if (report.Empty()) return report;

    const std::shared_ptr<db::Database> database = connection();
    workspace.BeginTrans();
    try {
        for (const QString& statement : statements) database->Execute(statement);
        if (!unlisted.empty()) {
            auto rs = database->OpenRecordset(sql::AllFolders());
            for (const FolderRow& row : unlisted) AddFolderRecord(*rs, row);
        }
    } catch (...) {
        workspace.Rollback();
        throw;
    }
    workspace.CommitTrans();
    return report;
}

QString RepairText(const RepairReport& report) {
    QString text =
        QCoreApplication::translate("bv::Repair",
                                    "The private folders list has been brought in line with the "
                                    "folders on the disk:") +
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
    return text;
}

}  // namespace bv
