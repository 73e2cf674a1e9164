// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/containment.h"

#include "platform/database.h"
#include "platform/paths.h"
#include "store/statements.h"

namespace bv {

FolderRelation RelationOf(const QString& chosen, const QString& listed) {
    if (chosen.compare(listed, paths::kPathCase) == 0) return FolderRelation::Same;
    if (listed.startsWith(chosen + paths::kSeparator, paths::kPathCase))
        return FolderRelation::Parent;
    if (chosen.startsWith(listed + paths::kSeparator, paths::kPathCase)) return FolderRelation::Sub;
    return FolderRelation::None;
}

std::optional<RelatedFolder> FirstRelatedFolder(const QString& chosen, db::Database& database) {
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
