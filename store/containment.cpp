// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/containment.h"

#include "platform/paths.h"

namespace bv {

FolderRelation RelationOf(const QString& chosen, const QString& listed) {
    if (chosen.compare(listed, paths::kPathCase) == 0) return FolderRelation::Same;
    if (listed.startsWith(chosen + paths::kSeparator, paths::kPathCase))
        return FolderRelation::Parent;
    if (chosen.startsWith(listed + paths::kSeparator, paths::kPathCase)) return FolderRelation::Sub;
    return FolderRelation::None;
}

}  // namespace bv
