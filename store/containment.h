// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace bv {

// How a chosen folder stands to a listed one. Both are full paths without a
// trailing separator; the comparison is a plain prefix test on the texts, so
// "*", "?", "#" and "[" mean nothing, and /x/Dat is neither parent nor sub of
// /x/Data.
enum class FolderRelation { None, Same, Parent, Sub };

// Same, then Parent (the chosen folder contains the listed one), then Sub
// (the listed folder contains the chosen one).
FolderRelation RelationOf(const QString& chosen, const QString& listed);

}  // namespace bv
