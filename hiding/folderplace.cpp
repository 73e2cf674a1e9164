// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/folderplace.h"

#include "hiding/layout.h"
#include "platform/error.h"
#include "platform/filesystem.h"

namespace bv {

QString ExistingHoldingEntry(const FolderRow& folder) {
    try {
        const QString path = folder.FullPath();
        for (const QString& holding : {PrimaryHoldingFolder(path), AlternateHoldingFolder(path)}) {
            const QString entry = HoldingEntry(holding, folder.key);
            if (fs::FolderExists(entry)) return entry;
        }
    } catch (const RuntimeError&) {
        // A path with no drive has no holding folder.
    }
    return QString();
}

FolderPlace LocateFolder(const FolderRow& folder) {
    const bool atPlace = fs::FolderExists(folder.FullPath());
    const bool inHolding = !ExistingHoldingEntry(folder).isEmpty();
    if (atPlace) return inHolding ? FolderPlace::Both : FolderPlace::AtPlace;
    return inHolding ? FolderPlace::InHolding : FolderPlace::Neither;
}

}  // namespace bv
