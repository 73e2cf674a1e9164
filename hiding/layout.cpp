// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/layout.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/error.h"
#include "platform/events.h"
#include "platform/filesystem.h"
#include "platform/paths.h"

namespace bv {
namespace {

QString HoldingFolder(const QString& path, const QString& name) {
    // The drive is the one that holds the folder's place, which its parent
    // shows: the folder itself may be a mount (an encrypted folder while it
    // is shown), whose own top is not the drive its cipher folder is on.
    const QString cleaned = QDir::cleanPath(path);
    const qsizetype cut = cleaned.lastIndexOf(QLatin1Char('/'));
    const QString root = paths::DriveRoot(cut < 0    ? path
                                          : cut == 0 ? QStringLiteral("/")
                                                     : cleaned.left(cut));
    if (root.isEmpty())
        throw RuntimeError(kErrPathNotFound,
                           QCoreApplication::translate(
                               "bv::Layout", "Path not found: the folder is not on a drive"));
    return paths::JoinRoot(root, name);
}

}  // namespace

QString Stamp(const QDateTime& when) {
    const QDate d = when.date();
    const QTime t = when.time();
    QString s;
    for (int part : {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()})
        s += QString::number(part);
    return s;
}

QString PrimaryHoldingFolder(const QString& path) {
    return HoldingFolder(path, HoldingFolderName);
}

QString AlternateHoldingFolder(const QString& path) {
    return HoldingFolder(path, AlternateHoldingFolderName);
}

QString EntryName(int key) {
    return QStringLiteral("Folder") + QString::number(key);
}

QString HoldingEntry(const QString& holdingFolder, int key) {
    return holdingFolder + QLatin1Char('/') + EntryName(key);
}

void CreateFolderQuiet(const QString& path) {
    try {
        fs::CreateFolder(path);
    } catch (const RuntimeError&) {
    }
}

void EnsureParentFolder(const QString& path) {
    const qsizetype cut = path.lastIndexOf(paths::kSeparator);
    const QString parent = cut < 0 ? path : path.left(cut);
    if (parent.isEmpty() || fs::FolderExists(parent)) return;
    // Every ancestor below the root, outermost first, quietly; then the parent.
    for (qsizetype j = 1; j < parent.size(); ++j) {
        if (parent[j] != paths::kSeparator) continue;
        CreateFolderQuiet(parent.left(j + 1));
        DoEvents(1);
    }
    fs::CreateFolder(parent);
    DoEvents(1);
}

}  // namespace bv
