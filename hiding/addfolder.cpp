// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/addfolder.h"

#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <map>
#include <optional>

#include "hiding/commandguard.h"
#include "hiding/folderplace.h"
#include "hiding/hidefolder.h"
#include "hiding/layout.h"
#include "hiding/recordmove.h"
#include "platform/database.h"
#include "platform/events.h"
#include "platform/filesystem.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/traces.h"
#include "store/containment.h"
#include "store/folderrow.h"
#include "store/listidentity.h"
#include "store/location.h"
#include "store/statements.h"

namespace bv {
namespace {

bool SameOrInside(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder + paths::kSeparator, paths::kPathCase);
}

// The folders that are the program's own: hiding one of them, a folder in
// them or (for the data folder) one that holds it would scatter hidden
// folders or hide the list itself. Asked of the path as given and with its
// links resolved, so a link does not lead around the rule. `data` is the
// list's data folder.
std::optional<AddOutcome> OwnFolder(const QString& chosen, const QString& data) {
    if (SameOrInside(chosen, data) || SameOrInside(data, chosen)) return AddOutcome::InDataFolder;
    try {
        if (SameOrInside(chosen, PrimaryHoldingFolder(chosen)) ||
            SameOrInside(chosen, AlternateHoldingFolder(chosen)))
            return AddOutcome::InHoldingFolder;
    } catch (const RuntimeError&) {
        // No drive: hiding it reports why.
    }
    return std::nullopt;
}

std::optional<AddOutcome> OwnFolderByAnyName(const QString& chosen, const QString& data) {
    if (auto own = OwnFolder(chosen, data)) return own;
    const QString resolved = QFileInfo(chosen).canonicalFilePath();
    if (!resolved.isEmpty() && resolved != chosen) return OwnFolder(resolved, data);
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

// Nothing there, or something that is not a folder. A link is left to the
// hide, which names it as one.
std::optional<AddOutcome> NoFolderThere(const QString& chosen) {
    struct stat st;
    if (::lstat(QFile::encodeName(chosen).constData(), &st) != 0) return AddOutcome::Missing;
    if (S_ISLNK(st.st_mode) || S_ISDIR(st.st_mode)) return std::nullopt;
    return AddOutcome::NotAFolder;
}

// A refusal for a listed parent or sub-folder; `same` is the key of the
// first related row when that row lists the chosen folder itself.
std::optional<AddResult> ListedRelation(const QString& chosen, db::Database& database,
                                        std::optional<int>* same) {
    const std::optional<RelatedFolder> related = FirstRelatedFolder(chosen, database);
    if (!related) return std::nullopt;
    if (related->relation == FolderRelation::Same) *same = related->listed.key;
    const FolderRow& listed = related->listed;
    if (related->relation == FolderRelation::Sub)
        return AddResult{AddOutcome::SubFolderOf, listed.key, listed.FullPath()};
    if (related->relation == FolderRelation::Parent)
        return AddResult{AddOutcome::ParentFolderOf, listed.key, listed.FullPath()};
    return std::nullopt;
}

// A row of the same place whose key holds no folder in a holding entry: its
// key is taken again. A row whose entry still holds a folder is that folder's
// only way back, so the new folder never takes its key.
std::optional<FolderRow> ReusableRow(const std::vector<FolderRow>& rowsOfPlace) {
    for (const FolderRow& row : rowsOfPlace)
        if (ExistingHoldingEntry(row).isEmpty()) return row;
    return std::nullopt;
}

// A new key whose entry in the holding folder of the folder's drive is free:
// an entry there that no row of this list names (another list's, from a
// stick hidden on another machine) keeps its key and its folder.
int FreeKey(const QString& chosen, int key) {
    try {
        const QString holding = PrimaryHoldingFolder(chosen);
        struct stat st;
        while (::lstat(QFile::encodeName(HoldingEntry(holding, key)).constData(), &st) == 0) ++key;
    } catch (const RuntimeError&) {
        // No drive: hiding it reports why.
    }
    return key;
}

// The refusals of the path alone, whatever stands there.
std::optional<AddOutcome> RefusedName(const QString& chosen, const QString& data) {
    if (!chosen.contains(paths::kSeparator) || paths::IsDriveRootChoice(chosen))
        return AddOutcome::DriveRoot;
    if (auto own = OwnFolderByAnyName(chosen, data)) return own;
    return UnfitName(chosen);
}

std::optional<AddOutcome> RefusedPath(const QString& chosen, const QString& data) {
    if (auto refused = RefusedName(chosen, data)) return refused;
    return NoFolderThere(chosen);
}

}  // namespace

std::optional<AddResult> RefusedNewFolder(const QString& chosen, db::Database& database,
                                          const QString& dataFolder) {
    if (auto refused = RefusedName(chosen, dataFolder)) return AddResult{*refused, 0, chosen};
    std::optional<int> same;
    if (auto related = ListedRelation(chosen, database, &same)) return *related;
    if (same) return AddResult{AddOutcome::AlreadyListed, *same, chosen};
    return std::nullopt;
}

int NewFolderKey(const QString& chosen, db::Database& database) {
    return FreeKey(chosen, NextFolderKey(database));
}

AddResult AddFolderToList(QString chosen, const ConnectionSource& connection,
                          db::Workspace& workspace, const StoreLocation& location,
                          const OutcomeSink& report, int passes,
                          const std::function<bool(int key)>& shown) {
    // Stored normalised (no ".", "..", doubled or trailing "/"), so one
    // folder cannot be listed twice under two spellings.
    chosen = QDir::cleanPath(chosen.section(QChar(0), 0, 0));
    const qsizetype cut = chosen.lastIndexOf(paths::kSeparator);
    // The rows listed at this place, read once.
    const std::vector<FolderRow> rowsOfPlace =
        ReadFolderRows(*connection(), sql::FolderAt(chosen.mid(cut + 1), chosen.left(cut + 1)));
    // An encrypted folder already listed is hidden as such, under its row:
    // its place is a mount (which the checks of a path would take for a
    // drive), never moved.
    for (FolderRow row : rowsOfPlace) {
        if (!row.encrypted) continue;
        if (shown && !shown(row.key)) return {AddOutcome::ListedUnshown, row.key, chosen};
        const RecordedMove locked =
            MoveAndRecord(row, true, passes, connection, ListIdentityOf(*connection()), report);
        if (locked.place != FolderPlace::InHolding) return {AddOutcome::NotHidden, row.key, chosen};
        row.hidden = true;
        traces::ForgetFolders({chosen});
        return {AddOutcome::HiddenAgain, row.key, chosen, row};
    }
    if (auto refused = RefusedPath(chosen, location.DataFolder())) return {*refused, 0, chosen};
    std::optional<int> listedKey;
    if (auto related = ListedRelation(chosen, *connection(), &listedKey)) return *related;
    if (listedKey && shown && !shown(*listedKey))
        return {AddOutcome::ListedUnshown, *listedKey, chosen};
    FolderRow folder;
    folder.parentPath = chosen.left(cut + 1);
    folder.name = chosen.mid(cut + 1);
    folder.hidden = true;
    // Only a folder already listed can lend its key; a new one costs no look.
    const std::optional<FolderRow> listed = listedKey ? ReusableRow(rowsOfPlace) : std::nullopt;
    folder.key = listed ? listed->key : NewFolderKey(chosen, *connection());

    // The row is committed only when the folder really went into hiding.
    const std::shared_ptr<db::Database> database = connection();
    const QString list = ListIdentityOf(*database);
    MoveResult moved;
    workspace.BeginTrans();
    try {
        if (listed) {
            database->Execute(sql::MarkHidden(folder.key));
        } else {
            AddFolderRecord(*database->OpenRecordset(sql::NoFolders()), folder);
        }
        DoEvents(passes);
        moved = HideFolder(chosen, folder.key, list, passes, report);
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
        throw UndoneMove(e, folder, true, ExistingHoldingEntry(folder), list);
    }
    traces::ForgetFolders({chosen});
    return {listed ? AddOutcome::HiddenAgain : AddOutcome::Added, folder.key, chosen, folder};
}

}  // namespace bv
