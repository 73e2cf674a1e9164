// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/addfolder.h"

#include <QDir>
#include <QFile>
#include <climits>
#include <optional>

#include "hiding/commandguard.h"
#include "hiding/folderplace.h"
#include "hiding/hidefolder.h"
#include "hiding/layout.h"
#include "hiding/recordmove.h"
#include "platform/database.h"
#include "platform/filesystem.h"
#include "platform/paths.h"
#include "startup/state.h"
#include "store/containment.h"
#include "store/folderrow.h"
#include "store/location.h"
#include "store/statements.h"

namespace bv {
namespace {

// The first listed folder that stands in a relation to the chosen one.
std::optional<AddResult> ListedRelation(const QString& chosen, db::Database& database) {
    const std::optional<RelatedFolder> related = FirstRelatedFolder(chosen, database);
    if (!related) return std::nullopt;
    const FolderRow& listed = related->listed;
    switch (related->relation) {
        case FolderRelation::Same:
            return AddResult{AddOutcome::AlreadyListed, listed.key, listed.FullPath()};
        case FolderRelation::Sub:
            return AddResult{AddOutcome::SubFolderOf, listed.key, listed.FullPath()};
        case FolderRelation::Parent:
            return AddResult{AddOutcome::ParentFolderOf, listed.key, listed.FullPath()};
        case FolderRelation::None:
            break;
    }
    return std::nullopt;
}

bool SameOrInside(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder + paths::kSeparator, paths::kPathCase);
}

// The folders that are the program's own: hiding one of them, or a folder in
// them, would scatter hidden folders or the list itself.
std::optional<AddOutcome> OwnFolder(const QString& chosen) {
    if (SameOrInside(chosen, DataFolderPath())) return AddOutcome::InDataFolder;
    try {
        if (SameOrInside(chosen, PrimaryHoldingFolder(chosen)) ||
            SameOrInside(chosen, AlternateHoldingFolder(chosen)))
            return AddOutcome::InHoldingFolder;
    } catch (const RuntimeError&) {
        // No drive: hiding it reports why.
    }
    return std::nullopt;
}

// A name the list cannot keep: bytes that are not UTF-8 text come back as
// replacement characters and would name another path, and a path past the
// system's limit cannot be reached by name at all.
std::optional<AddOutcome> UnfitName(const QString& chosen) {
    if (chosen.contains(QChar::ReplacementCharacter) && !fs::FolderExists(chosen))
        return AddOutcome::NotUtf8;
    const QByteArray native = QFile::encodeName(chosen);
    if (native.size() >= PATH_MAX) return AddOutcome::TooLong;
    for (const QByteArray& part : native.split('/'))
        if (part.size() > NAME_MAX) return AddOutcome::TooLong;
    return std::nullopt;
}

}  // namespace

AddResult AddFolderToList(QString chosen, const ConnectionSource& connection,
                          db::Workspace& workspace) {
    // Stored normalised (no ".", "..", doubled or trailing "/"), so one
    // folder cannot be listed twice under two spellings.
    chosen = QDir::cleanPath(chosen.section(QChar(0), 0, 0));
    if (paths::IsDriveRootChoice(chosen)) return {AddOutcome::DriveRoot, 0, chosen};
    if (auto own = OwnFolder(chosen)) return {*own, 0, chosen};
    if (auto unfit = UnfitName(chosen)) return {*unfit, 0, chosen};
    if (auto related = ListedRelation(chosen, *connection())) return *related;

    const qsizetype cut = chosen.lastIndexOf(paths::kSeparator);
    FolderRow folder;
    folder.parentPath = chosen.left(cut + 1);
    folder.name = chosen.mid(cut + 1);
    folder.hidden = true;
    folder.key = NextFolderKey(*connection());

    // The row is committed only when the folder really went into hiding.
    const std::shared_ptr<db::Database> database = connection();
    auto rs = database->OpenRecordset(sql::NoFolders());
    MoveResult moved;
    workspace.BeginTrans();
    try {
        rs->AddNew();
        rs->SetField(QStringLiteral("RKEY"), folder.key);
        rs->SetField(QStringLiteral("FNAME"), folder.name);
        rs->SetField(QStringLiteral("OLDPATH"), folder.parentPath);
        rs->SetField(QStringLiteral("STATUS"), 1);
        rs->Update();
        rs->MoveLast();
        moved = HideFolder(chosen, folder.key);
    } catch (...) {
        workspace.Rollback();
        throw;
    }
    if (!moved.HideSucceeded || LocateFolder(folder) != FolderPlace::InHolding) {
        workspace.Rollback();
        return {AddOutcome::NotHidden, folder.key, chosen};
    }
    try {
        workspace.CommitTrans();
    } catch (const RuntimeError& e) {
        throw UndoneMove(e, folder, true, ExistingHoldingEntry(folder));
    }
    return {AddOutcome::Added, folder.key, chosen};
}

}  // namespace bv
