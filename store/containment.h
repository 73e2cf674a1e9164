// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "store/folderrow.h"

namespace bv {

// How a chosen folder stands to a listed one. Both are full paths without a
// trailing separator; the comparison is a plain prefix test on the texts, so
// "*", "?", "#" and "[" mean nothing, and /x/Dat is neither parent nor sub of
// /x/Data.
enum class FolderRelation { None, Same, Parent, Sub };

// Same, then Parent (the chosen folder contains the listed one), then Sub
// (the listed folder contains the chosen one).
FolderRelation RelationOf(const QString& chosen, const QString& listed);

namespace db {
class Database;
}  // namespace db

// A listed folder and how the chosen one stands to it.
struct RelatedFolder {
    FolderRelation relation;
    FolderRow listed;
};

// The first listed folder, in stored order, that stands in a relation to the
// chosen one; none when no listed folder does.
std::optional<RelatedFolder> FirstRelatedFolder(const QString& chosen, db::Database& database);

}  // namespace bv
