// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filesystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "platform/error.h"
#include "platform/fd.h"

namespace bv::fs {
namespace {

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

struct Dir {
    DIR* dir = nullptr;
    ~Dir() {
        if (dir) ::closedir(dir);
    }
};

// True only for "." and ".."; names such as ".hidden" or "..x" are real entries and are counted.
bool IsDotEntry(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

RenameHook& TheRenameHook() {
    static RenameHook hook;
    return hook;
}

}  // namespace

void SetRenameHook(RenameHook hook) {
    TheRenameHook() = std::move(hook);
}

bool FolderExists(const QString& path) {
    struct stat st;
    // stat follows links, so a link to a folder counts; an empty path answers false without asking
    // the system.
    return !path.isEmpty() && ::stat(Native(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileExists(const QString& path) {
    struct stat st;
    return !path.isEmpty() && ::stat(Native(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// A RuntimeError gives back its description as it was kept; any other exception's what() is read
// in the local 8-bit encoding.
bool IsSymbolicLink(const QString& path) {
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    struct stat st;
    return ::lstat(Native(p).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

void CreateFolder(const QString& path, FolderMode mode) {
    const QByteArray native = Native(path);
    const mode_t bits = mode == FolderMode::PrivateToUser ? 0700 : 0777;
    if (::mkdir(native.constData(), bits) != 0) ThrowSystemError(errno);
    // The umask may have left more open than asked for; a private folder is
    // private whatever the umask says.
    if (mode == FolderMode::PrivateToUser) ::chmod(native.constData(), 0700);
}

// Where the file system leaves d_type as DT_UNKNOWN, fstatat decides without following links, so a
// link, even to a folder, counts as a file: entries "a", ".b" and folder "c" give files 2,
// subFolders 1.
FolderCounts GetFolder(const QString& path) {
    Dir d{::opendir(Native(path).constData())};
    if (!d.dir) ThrowSystemError(errno);
    FolderCounts counts;
    const int dfd = ::dirfd(d.dir);
    while (const dirent* e = ::readdir(d.dir)) {
        if (IsDotEntry(e->d_name)) continue;
        bool isDir = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN) {
            struct stat st;
            isDir = ::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        ++(isDir ? counts.subFolders : counts.files);
    }
    return counts;
}

namespace {

// Returns 0 or an errno rather than throwing; only EINVAL from renameat2 leads to the
// look-then-rename path, and any other failure is handed back as it is.
int RenameNoReplaceUnhooked(int fromDir, const QByteArray& from, int toDir, const QByteArray& to) {
    if (::renameat2(fromDir, from.constData(), toDir, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL) return errno;
    struct stat st;
    if (::fstatat(toDir, to.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    return ::renameat(fromDir, from.constData(), toDir, to.constData()) == 0 ? 0 : errno;
}

}  // namespace

int RenameNoReplace(int fromDir, const QByteArray& from, int toDir, const QByteArray& to) {
    const RenameHook& hook = TheRenameHook();
    if (hook) hook(RenameStep::Before, from, to);
    const int err = RenameNoReplaceUnhooked(fromDir, from, toDir, to);
    if (hook && err == 0) hook(RenameStep::After, from, to);
    return err;
}

// The checks run in order: a missing folder gives error 76 and one held by a process gives 70,
// both before any rename is tried.
void MoveFolder(const QString& from, const QString& to) {
    if (!FolderExists(from)) ThrowSystemError(ENOENT);
    if (FolderInUse(from)) throw RuntimeError(kErrAccessDenied, SystemErrorText(EACCES));
    // Never onto an entry: a plain rename would silently replace an empty
    // directory standing at the destination.
    if (const int err = RenameNoReplace(AT_FDCWD, Native(from), AT_FDCWD, Native(to))) {
        // The system keeps the folder where it is: the same answer as a
        // folder in use, the one the user can do something about.
        if (err == EACCES || err == EPERM || err == EBUSY || err == ETXTBSY)
            throw RuntimeError(kErrAccessDenied, SystemErrorText(err));
        ThrowSystemError(err);
    }
}

// A folder with entries fails with ENOTEMPTY or EEXIST, which SystemErrorNumber turns into 58.
void DeleteFolder(const QString& path) {
    if (::rmdir(Native(path).constData()) != 0) ThrowSystemError(errno);
}

void CopyFile(const QString& from, const QString& to, bool overwrite, int mode) {
    Fd in{::open(Native(from).constData(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0) ThrowSystemError(errno);

    // For "/a/b.txt" the template is "/a/.b.txt.XXXXXX", in the destination's folder so the final
    // rename stays on one file system; mkostemp writes its chosen letters into temp itself, which
    // the rename and unlink then use.
    QByteArray temp = Native(QFileInfo(to).absolutePath() + QStringLiteral("/.") +
                             QFileInfo(to).fileName() + QStringLiteral(".XXXXXX"));
    Fd out{::mkostemp(temp.data(), O_CLOEXEC)};
    if (out.fd < 0) ThrowSystemError(errno);
    // On any failure from here the temporary file is unlinked before the error goes on; both
    // descriptors are then closed by Fd as the function is left.
    try {
        ::fchmod(out.fd, mode);
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                ThrowSystemError(errno);
            }
            if (!WriteAll(out.fd, QByteArrayView(buffer, n))) ThrowSystemError(errno);
        }
        // The copy is flushed to disk before the rename, so the destination's name never points at
        // bytes still held only in memory.
        if (::fsync(out.fd) != 0) ThrowSystemError(errno);
        // With overwrite, a plain rename replaces the destination in one step; without it, an
        // existing destination fails with EEXIST, error 58.
        if (overwrite) {
            if (::rename(temp.constData(), Native(to).constData()) != 0) ThrowSystemError(errno);
        } else if (const int err = RenameNoReplace(AT_FDCWD, temp, AT_FDCWD, Native(to))) {
            ThrowSystemError(err);
        }
    } catch (...) {
        ::unlink(temp.constData());
        throw;
    }
}

// The exact name is tried first with lstat, so even a dangling link matches as it is. Otherwise,
// in "/media/s" holding "Photos", the name "photos" gives "Photos"; with "PHOTOS" there too, it
// gives nothing.
std::optional<QString> LookupEntryName(const QString& parent, const QString& name) {
    struct stat st;
    const QString exact =
        parent.endsWith(QLatin1Char('/')) ? parent + name : parent + QLatin1Char('/') + name;
    if (::lstat(Native(exact).constData(), &st) == 0) return name;

    Dir d{::opendir(Native(parent.isEmpty() ? QStringLiteral("/") : parent).constData())};
    if (!d.dir) ThrowSystemError(errno);
    std::optional<QString> found;
    while (const dirent* e = ::readdir(d.dir)) {
        const QString entry = QFile::decodeName(e->d_name);
        if (entry.compare(name, Qt::CaseInsensitive) != 0) continue;
        if (found) return std::nullopt;  // two candidates: no single stored name
        found = entry;
    }
    return found;
}

}  // namespace bv::fs
