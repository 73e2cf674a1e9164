// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QFile>
#include <cerrno>

namespace bv {
namespace {

// A regular file of the user's, opened without following a link; -1 for
// anything else standing under the name.
int OpenLockFile(const QByteArray& path) {
    const int fd =
        ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whatever stands in the lock file's place (a link, an empty folder, a pipe,
// a file of another owner) is taken away and a lock file made anew. The
// folder is locked meanwhile, so two processes doing this at once never
// take away each other's fresh file and lock two different ones. A folder
// with something in it is left: then there is no lock to be had.
int ReplaceLockFile(const QByteArray& path) {
    const qsizetype cut = path.lastIndexOf('/');
    const QByteArray folder = cut <= 0 ? QByteArray("/") : path.left(cut);
    const QByteArray name = path.mid(cut + 1);
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return -1;
    while (::flock(dir, LOCK_EX) != 0 && errno == EINTR) {
    }
    int fd = OpenLockFile(path);
    if (fd < 0) {
        struct stat st;
        if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISDIR(st.st_mode))
                ::unlinkat(dir, name.constData(), AT_REMOVEDIR);  // only while empty
            else
                ::unlinkat(dir, name.constData(), 0);
        }
        fd = OpenLockFile(path);
    }
    ::close(dir);  // closing drops the folder's lock
    return fd;
}

}  // namespace

FileLock::FileLock(const QString& path, int waitMs, const std::function<void()>& whileWaiting) {
    const QByteArray native = QFile::encodeName(path);
    fd_ = OpenLockFile(native);
    if (fd_ < 0) fd_ = ReplaceLockFile(native);
    if (fd_ < 0) return;
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            locked_ = true;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) return;
        if (whileWaiting) whileWaiting();
        ::usleep(10000);
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace bv
