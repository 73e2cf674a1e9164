// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/writefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>

#include "platform/error.h"
#include "platform/fd.h"

namespace bv::fs {
namespace {

[[noreturn]] void FolderInTheWay(const QString& path) {
    throw RuntimeError(kErrFileExists,
                       QCoreApplication::translate("bv::fs",
                                                   "A folder stands at %1, where a file belongs, "
                                                   "so the file was not written. Move the folder "
                                                   "away and try again.")
                           .arg(path));
}

[[noreturn]] void NotWritten(const QString& path, int errnum) {
    if (errnum == EISDIR) FolderInTheWay(path);
    throw RuntimeError(
        SystemErrorNumber(errnum),
        QCoreApplication::translate("bv::fs", "The file %1 could not be written: %2.")
            .arg(path, SystemErrorText(errnum)));
}

}  // namespace

void WriteFileInPlace(const QString& path, const QByteArray& bytes, std::optional<mode_t> mode) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0    ? QStringLiteral(".")
                           : slash == 0 ? QStringLiteral("/")
                                        : path.left(slash);
    const QByteArray name = QFile::encodeName(path.mid(slash + 1));
    if (name.isEmpty() || name == "." || name == "..") NotWritten(path, EISDIR);

    Fd dir{::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0) NotWritten(path, errno);
    struct stat st;
    if (::fstatat(dir.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(st.st_mode)) FolderInTheWay(path);
        // A link's target is none of ours: only a regular file hands on its mode.
        if (!mode && S_ISREG(st.st_mode)) mode = st.st_mode & 07777;
    }

    QByteArray temp;
    Fd out;
    for (int attempt = 0; out.fd < 0; ++attempt) {
        temp = '.' + name.left(200) + '.' +
               QByteArray::number(QRandomGenerator::system()->generate64(), 36);
        // Without a mode of its own the new file takes the usual one.
        out.fd = ::openat(dir.fd, temp.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode ? 0600 : 0666);
        if (out.fd < 0 && (errno != EEXIST || attempt == 100)) NotWritten(path, errno);
    }
    int status = 0;
    if ((mode && ::fchmod(out.fd, *mode) != 0) || !WriteAll(out.fd, bytes) ||
        ::fsync(out.fd) != 0 || ::renameat(dir.fd, temp.constData(), dir.fd, name.constData()) != 0)
        status = errno;
    if (status != 0) {
        ::unlinkat(dir.fd, temp.constData(), 0);
        NotWritten(path, status);
    }
    // The new name lasts a crash too.
    ::fsync(dir.fd);
}

}  // namespace bv::fs
