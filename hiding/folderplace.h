// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "store/folderrow.h"

namespace bv {

// Where a listed folder is on the disk now: at its own place, in a holding
// entry of its key, both (a folder of the same name stands at the place while
// the hidden one waits), or neither (a drive that is not mounted, a folder
// moved or deleted outside the program). The disk is the truth; a row only
// says hidden or visible when the disk says so.
enum class FolderPlace { AtPlace, InHolding, Both, Neither };

FolderPlace LocateFolder(const FolderRow& folder);

// The holding entry of the folder's key on its drive that exists, the primary
// holding folder first; empty when there is none.
QString ExistingHoldingEntry(const FolderRow& folder);

}  // namespace bv
