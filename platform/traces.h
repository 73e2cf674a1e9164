// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// What the desktop remembers of files after their folder was hidden: the
// thumbnail cache, the recent-file lists of GTK and KDE programs, and the
// desktop search indexers. A hidden folder is gone from its place, so these
// would be the only signs left of what was in it.
//
// None of it reads or walks the hidden folder itself: each cache is read once
// and its entries are matched against the folders' old paths. A cache that is
// missing, unreadable or malformed is left as it is, and nothing here raises:
// the hide has happened whatever the caches say.
namespace bv::traces {

// What one call removed, for the record.
struct Removed {
    int thumbnails = 0;
    int recentEntries = 0;  // entries of recently-used.xbel
    int kdeRecent = 0;      // files of KDE's RecentDocuments
};

// Removes the traces of everything under the given folder paths (the places
// the folders were hidden from).
Removed ForgetFolders(const QStringList& folderPaths);

// The file that keeps Tracker out of a folder, which KeepOutOfSearch puts in
// a holding folder.
inline const QString SearchMarkerName = QStringLiteral(".trackerignore");

// Keeps a holding folder out of desktop search; called when one is made.
// Leaves every other setting of the user's as it was.
void KeepOutOfSearch(const QString& holdingFolder);

// The old paths of hidden folders, matched byte for byte: a path is under a
// folder when it is the folder or continues it with "/".
class FolderSet {
public:
    explicit FolderSet(const QStringList& folderPaths);
    bool Contains(const QByteArray& path) const;
    bool Empty() const { return folders_.isEmpty(); }

private:
    QSet<QByteArray> folders_;
};

// The local path of a "file:" URI as bytes, or nothing for another scheme or
// a remote host.
std::optional<QByteArray> LocalPathOfUri(const QByteArray& uri);

// recently-used.xbel with the bookmarks under the folders taken out, every
// other byte kept; nothing when there is nothing to take out or the text is
// not well-formed XML in UTF-8.
std::optional<QByteArray> WithoutRecentEntries(const QByteArray& xbel, const FolderSet& folders,
                                               int* removed = nullptr);

// KDE's file-search settings (baloofilerc) with the folder among its excluded
// folders, written with the settings' own escapes; the text unchanged when it
// already excludes the folder.
QByteArray WithExcludedFolder(const QByteArray& baloofilerc, const QString& folder);

}  // namespace bv::traces
