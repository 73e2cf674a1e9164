// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>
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

// While one is in place, each holding folder is listed once and its entries
// looked up in that list, instead of one look at the disk per folder: the
// check of the whole list at load asks for thousands of entries at once.
class HoldingListingMemo {
public:
    HoldingListingMemo();
    ~HoldingListingMemo();
    HoldingListingMemo(const HoldingListingMemo&) = delete;
    HoldingListingMemo& operator=(const HoldingListingMemo&) = delete;

    // Whether the entry is a folder (a link to one counts).
    bool FolderExists(const QString& holding, const QString& entryName);

private:
    // Per holding folder: its sub-folders, and the names that need a look of
    // their own (links, and kinds the listing does not tell).
    struct Listing {
        QSet<QString> folders, unsure;
        bool listed = false;
    };
    QHash<QString, Listing> listings_;
    HoldingListingMemo* outer_;
};

}  // namespace bv
