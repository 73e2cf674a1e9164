// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// Where hidden folders live. A hidden folder is moved, whole, into a holding
// folder at the top of its own drive (so the move is a rename) under a name
// made only of its key; the list in the folder store is the only record of
// where it came from. These names are fixed byte for byte: folders hidden
// earlier, on this machine or another, are found again only by them.
namespace bv {

inline const QString HoldingFolderName = QStringLiteral("Backup6271395048");
inline const QString AlternateHoldingFolderName =
    QStringLiteral("SystemInfomationsIpemVolume.{21EC2020-3AEA-1069-A2DD-08002B30309D}");
inline const QString ResumeFolderPrefix = QStringLiteral("Brackenvale_Resume_");

// Year, month, day, hour, minute and second run together without leading
// zeros: 7 December 2026 09:05:03 gives "2026127953". Not unique.
QString Stamp(const QDateTime& when);

// The holding folders of the drive a path lies on. A path with no drive (not
// absolute) has none: asking raises the error its hiding reports.
QString PrimaryHoldingFolder(const QString& path);
QString AlternateHoldingFolder(const QString& path);
// The entry of one key inside a holding folder: "<holding>/Folder<key>".
QString HoldingEntry(const QString& holdingFolder, int key);
// Its name alone: "Folder<key>".
QString EntryName(int key);

// Makes sure the folder that is to contain `path` exists, creating the missing
// ones above it outermost first. Only the last creation's failure is raised.
void EnsureParentFolder(const QString& path);
// CreateFolder with every error ignored: a folder that failed to be made shows
// up later, when the move into it fails.
void CreateFolderQuiet(const QString& path);

}  // namespace bv
