// SPDX-License-Identifier: GPL-3.0-or-later
// Marking a folder hidden on Linux: its name listed in the parent's .hidden
// file (which GNOME Files, Nemo, Caja, Dolphin and others leave out of their
// views), and on FAT the DOS hidden and system attributes as well, so that a
// stick hides on Windows too. No shell is run and no path passes through one.
#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include "platform/fd.h"
#include "platform/filesystem.h"
#include "platform/filesystemkind.h"

namespace bv::fs {
namespace {

void SetDosAttributes(const QString& path, bool hidden) {
    const QByteArray native = QFile::encodeName(path);
    if (!KindOfPath(native.constData()).dosAttributes) return;
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    __u32 attrs = 0;
    if (::ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attrs) == 0) {
        const __u32 bits = ATTR_HIDDEN | ATTR_SYS;
        attrs = hidden ? (attrs | bits) : (attrs & ~bits);
        ::ioctl(fd, FAT_IOCTL_SET_ATTRIBUTES, &attrs);
    }
    ::close(fd);
}

// Rewrites the parent's .hidden whole and atomically, keeping its other lines.
// The parent may be a folder others share (the top of a drive): a .hidden that
// is a link or belongs to someone else is left alone, and the new one is
// written beside it under a fresh name and renamed into place, so nothing is
// ever written through a link. True when the list changed; `dir` may be an
// O_PATH descriptor.
bool UpdateHiddenListAt(int dir, const QByteArray& name, bool listed) {
    if (name.isEmpty() || name.contains('\n') || name.contains('/')) return false;
    static const char kList[] = ".hidden";

    QList<QByteArray> lines;
    bool existed = false;
    mode_t mode = 0;
    {
        // O_NONBLOCK: a pipe planted under the name must not hang the open.
        Fd current{::openat(dir, kList, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
        if (current.fd < 0 && errno != ENOENT) return false;  // a link, or not ours to read
        if (current.fd >= 0) {
            struct stat st;
            if (::fstat(current.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
                return false;
            existed = true;
            mode = st.st_mode & 0777;
            QByteArray text;
            char buffer[8192];
            for (;;) {
                const ssize_t n = ::read(current.fd, buffer, sizeof buffer);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) return false;
                if (n == 0) break;
                text.append(buffer, n);
            }
            lines = text.split('\n');
        }
    }
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();

    const bool present = lines.contains(name);
    if (present == listed) return false;
    if (listed)
        lines.append(name);
    else
        lines.removeAll(name);
    // A list left empty goes: no trace stays of a folder that was marked once.
    if (lines.isEmpty()) return ::unlinkat(dir, kList, 0) == 0;
    QByteArray text;
    for (const QByteArray& line : lines) text += line + '\n';

    QByteArray temp;
    Fd out;
    for (int attempt = 0; attempt < 8 && out.fd < 0; ++attempt) {
        temp = QByteArray(kList) + '.' + QByteArray::number(::getpid()) + '.' +
               QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // A new list gets the usual mode (the umask decides); a rewritten one
        // keeps its own.
        out.fd =
            ::openat(dir, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     existed ? 0600 : 0666);
        if (out.fd < 0 && errno != EEXIST) return false;
    }
    if (out.fd < 0) return false;
    const bool written =
        (!existed || ::fchmod(out.fd, mode) == 0) && WriteAll(out.fd, text) && ::fsync(out.fd) == 0;
    // Where there was no list, one that appeared meanwhile is not ours to replace.
    if (!written || (existed ? ::renameat(dir, temp.constData(), dir, kList)
                             : RenameNoReplace(dir, temp, dir, kList)) != 0) {
        ::unlinkat(dir, temp.constData(), 0);
        return false;
    }
    return true;
}

void UpdateHiddenList(const QString& path, bool listed) {
    QString folder = path;
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    const QFileInfo info(folder);
    Fd dir{::open(QFile::encodeName(info.absolutePath()).constData(),
                  O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0) return;
    UpdateHiddenListAt(dir.fd, QFile::encodeName(info.fileName()), listed);
}

}  // namespace

void MarkHidden(const QString& path) {
    UpdateHiddenList(path, true);
    SetDosAttributes(path, true);
}

void UnmarkHidden(const QString& path) {
    UpdateHiddenList(path, false);
    SetDosAttributes(path, false);
}

bool ListHiddenAt(int parent, const QString& name) {
    return UpdateHiddenListAt(parent, QFile::encodeName(name), true);
}

void UnlistHiddenAt(int parent, const QString& name) {
    UpdateHiddenListAt(parent, QFile::encodeName(name), false);
}

}  // namespace bv::fs
