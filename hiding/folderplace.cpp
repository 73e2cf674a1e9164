// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/folderplace.h"

#include <dirent.h>
#include <QFile>

#include "hiding/encryptedfolder.h"
#include "hiding/layout.h"
#include "platform/error.h"
#include "platform/filesystem.h"

namespace bv {

namespace {

// The innermost memo of this thread, or null when none is in place.
HoldingListingMemo*& CurrentListingMemo() {
    // One a thread: the check of the list at load runs beside the window.
    thread_local HoldingListingMemo* memo = nullptr;
    return memo;
}

}  // namespace

// Memos nest like a stack: each saves the one it covers and puts it back when it ends. So they
// must end in reverse order, on the thread that made them.
HoldingListingMemo::HoldingListingMemo() : outer_(CurrentListingMemo()) {
    CurrentListingMemo() = this;
}

HoldingListingMemo::~HoldingListingMemo() {
    CurrentListingMemo() = outer_;
}

// The holding folder is listed on the first ask only. Names reported as folders answer at once.
// Links and unknown kinds get a look of their own through fs::FolderExists. Any other kind answers
// false.
bool HoldingListingMemo::FolderExists(const QString& holding, const QString& entryName) {
    Listing& listing = listings_[holding];
    if (!listing.listed) {
        // Marked before opening, so a holding folder that cannot be opened is not tried again. It
        // keeps empty sets, and each lookup in it answers false.
        listing.listed = true;
        if (DIR* dir = ::opendir(QFile::encodeName(holding).constData())) {
            while (const dirent* e = ::readdir(dir)) {
                const QString name = QFile::decodeName(e->d_name);
                if (e->d_type == DT_DIR)
                    listing.folders.insert(name);
                else if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN)
                    listing.unsure.insert(name);
            }
            ::closedir(dir);
        }
    }
    if (listing.folders.contains(entryName)) return true;
    return listing.unsure.contains(entryName) &&
           fs::FolderExists(holding + QLatin1Char('/') + entryName);
}

QString ExistingHoldingEntry(const FolderRow& folder) {
    try {
        const QString path = folder.FullPath();
        HoldingListingMemo* const memo = CurrentListingMemo();
        // The primary holding folder is checked before the alternate. With a memo, only the entry
        // name is looked up in that holding's listing; without one, the full entry path is checked
        // on the disk.
        for (const QString& holding : {PrimaryHoldingFolder(path), AlternateHoldingFolder(path)}) {
            const QString entry = HoldingEntry(holding, folder.key);
            const bool exists =
                memo ? memo->FolderExists(holding, EntryName(folder.key)) : fs::FolderExists(entry);
            if (exists) return entry;
        }
    } catch (const RuntimeError&) {
        // A path with no drive has no holding folder.
    }
    return QString();
}

FolderPlace LocateFolder(const FolderRow& folder) {
    if (folder.encrypted) return LocateEncryptedFolder(folder);
    const bool atPlace = fs::FolderExists(folder.FullPath());
    const bool inHolding = !ExistingHoldingEntry(folder).isEmpty();
    // For example, a folder at its place while its entry also exists gives Both.
    if (atPlace) return inHolding ? FolderPlace::Both : FolderPlace::AtPlace;
    return inHolding ? FolderPlace::InHolding : FolderPlace::Neither;
}

}  // namespace bv
