// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a test reads back from the file system.
#include <sys/stat.h>
#include <QByteArray>
#include <QFile>
#include <QString>

namespace bv::test {

inline ino_t InodeOf(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

inline int ModeOf(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace bv::test
