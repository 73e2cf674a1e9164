// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recent-files list GTK programs keep, as a test writes and reads it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace bv::test {

// The list's text with one bookmark per file, in order.
inline QByteArray RecentFilesText(const QStringList& files) {
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\">\n";
    for (const QString& file : files)
        text += "  <bookmark href=\"" + QUrl::fromLocalFile(file).toEncoded() + "\"/>\n";
    return text + "</xbel>\n";
}

// Where the list lies in a home folder.
inline QString RecentFilesPath(const QString& home) {
    return home + QStringLiteral("/.local/share/recently-used.xbel");
}

// Writes the list into the home; false when it could not.
inline bool WriteRecentFiles(const QString& home, const QStringList& files) {
    QDir().mkpath(QFileInfo(RecentFilesPath(home)).path());
    QFile file(RecentFilesPath(home));
    return file.open(QIODevice::WriteOnly) && file.write(RecentFilesText(files)) >= 0;
}

}  // namespace bv::test
