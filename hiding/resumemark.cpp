// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/resumemark.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <optional>

#include "hiding/holdingcheck.h"
#include "hiding/layout.h"
#include "platform/error.h"
#include "platform/fd.h"
#include "platform/paths.h"

namespace bv {
namespace {

// The list a mark names: empty for a mark of no list; nothing when the mark
// is missing or not a regular file of the user's.
std::optional<QByteArray> MarkOf(int dir) {
    const int fd = ::openat(dir, QFile::encodeName(ResumingMarkName).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st;
    std::optional<QByteArray> list;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n >= 0) list = QByteArray(buffer, int(n)).trimmed();
    }
    ::close(fd);
    return list;
}

}  // namespace

void LeaveResumingMark(int dir, const QString& list) {
    const int fd = ::openat(dir, QFile::encodeName(ResumingMarkName).constData(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) ThrowSystemError(errno);
    const bool flushed = WriteAll(fd, list.toLatin1()) && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!flushed) ThrowSystemError(error);
}

std::vector<UnfinishedResume> UnfinishedResumes(const QString& list) {
    std::vector<UnfinishedResume> found;
    for (const QString& drive : paths::Drives()) {
        const QStringList names = QDir(drive).entryList({ResumeFolderPrefix + QLatin1Char('*')},
                                                        QDir::Dirs | QDir::Hidden | QDir::System);
        for (const QString& name : names) {
            const QString folder = paths::JoinRoot(drive, name);
            try {
                // The same checks as a holding folder: a real folder of the
                // user's, that no other account may write.
                const std::optional<HeldFolder> held = OpenHoldingForUnhide(folder);
                if (!held) continue;
                const std::optional<QByteArray> mark = MarkOf(held->folder.Fd());
                if (!mark || (!mark->isEmpty() && *mark != list.toLatin1())) continue;
                found.push_back({folder, drive, journal::ReadLinesAt(held->folder.Fd())});
            } catch (const RuntimeError&) {
                // Not the user's own private folder: its mark means nothing.
            }
        }
    }
    return found;
}

void ForgetResumingMark(const QString& resumeFolder) {
    QFile::remove(resumeFolder + QLatin1Char('/') + ResumingMarkName);
}

}  // namespace bv
