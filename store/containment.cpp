// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/containment.h"

#include "platform/database.h"
#include "platform/paths.h"
#include "store/statements.h"

namespace bv {
namespace {

// A path as the comparison takes it: a row may end its path in a separator,
// which is not part of the folder's name.
QString Unterminated(QString path) {
    while (path.endsWith(paths::kSeparator)) path.chop(1);
    return path;
}

}  // namespace

FolderRelation RelationOf(const QString& chosenPath, const QString& listedPath) {
    const QString chosen = Unterminated(chosenPath);
    const QString listed = Unterminated(listedPath);
    if (chosen.compare(listed, paths::kPathCase) == 0) return FolderRelation::Same;
    if (listed.startsWith(chosen + paths::kSeparator, paths::kPathCase))
        return FolderRelation::Parent;
    if (chosen.startsWith(listed + paths::kSeparator, paths::kPathCase)) return FolderRelation::Sub;
    return FolderRelation::None;
}

std::optional<RelatedFolder> FirstRelatedFolder(const QString& chosenPath, db::Database& database) {
    const QString chosen = Unterminated(chosenPath);
    // Where paths compare exactly the engine picks out the related rows, in
    // stored order; the walk below decides among them as before.
    auto rs = database.OpenRecordset(
        paths::kPathCase == Qt::CaseSensitive ? sql::FoldersRelatedTo(chosen) : sql::AllFolders(),
        db::dbOpenSnapshot, db::dbReadOnly);
    for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) {
        FolderRow listed = FolderRowOf(*rs);
        const FolderRelation relation = RelationOf(chosen, listed.FullPath());
        if (relation != FolderRelation::None) return RelatedFolder{relation, std::move(listed)};
    }
    return std::nullopt;
}

}  // namespace bv
