// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/holdingcheck.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "hiding/walksnapshot.h"
#include "platform/error.h"
#include "platform/filesystem.h"
#include "platform/openfiles.h"

namespace bv {
namespace {

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

std::function<void(const QString&)>& AfterHideMoveHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

[[noreturn]] void RefuseHolding(const QString& path, const char* why) {
    throw RuntimeError(
        kErrPathFileAccess,
        QCoreApplication::translate("bv::HoldingCheck", "The holding folder is not safe to use (") +
            QCoreApplication::translate("bv::HoldingCheck", why) + QStringLiteral("): ") + path);
}

// Others than the user may add, rename or remove its entries: writable by
// everyone, or by a group that is not the user's own.
bool OthersMayRearrange(const struct stat& st) {
    if (st.st_mode & S_ISVTX) return false;  // each may touch only their own entries
    return (st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && st.st_gid != ::getegid());
}

std::optional<HeldFolder> OpenHolding(const QString& holdingPath, bool create) {
    const qsizetype cut = holdingPath.lastIndexOf(QLatin1Char('/'));
    if (cut < 0) ThrowSystemError(ENOENT);
    const QString rootPath = cut == 0 ? QStringLiteral("/") : holdingPath.left(cut);
    const QByteArray name = Native(holdingPath.mid(cut + 1));

    HeldFolder held;
    held.path = holdingPath;
    // The top folder by its real path ($HOME may be reached through a link
    // of the user's own), then held open: the checks below and every later
    // step go through this descriptor.
    const QString realRoot = QFileInfo(rootPath).canonicalFilePath();
    held.root = DirHandle(::open(Native(realRoot.isEmpty() ? rootPath : realRoot).constData(),
                                 O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (held.root.Fd() < 0) ThrowSystemError(errno);
    struct stat st;
    if (::fstat(held.root.Fd(), &st) != 0) ThrowSystemError(errno);
    if (create && OthersMayRearrange(st))
        throw RuntimeError(
            kErrPathFileAccess,
            QCoreApplication::translate("bv::HoldingCheck",
                                        "The top folder of this drive is writable by other users "
                                        "and has no sticky bit, so hidden folders cannot be "
                                        "kept there safely: ") +
                rootPath);

    // Opened without following a link, then checked by what was opened; a
    // folder made here is checked the same way, as another may have stood in
    // its place between the mkdir and the open.
    for (int attempt = 0;; ++attempt) {
        held.folder =
            DirHandle(::openat(held.root.Fd(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (held.folder.Fd() >= 0) break;
        if (errno != ENOENT) ThrowSystemError(errno);
        if (!create) return std::nullopt;
        if (::mkdirat(held.root.Fd(), name.constData(), 0700) == 0)
            held.created = true;
        else if (errno != EEXIST || attempt >= 2)
            ThrowSystemError(errno);
    }
    if (::fstat(held.folder.Fd(), &st) != 0) ThrowSystemError(errno);
    if (S_ISLNK(st.st_mode))
        RefuseHolding(holdingPath, QT_TRANSLATE_NOOP("bv::HoldingCheck", "it is a symbolic link"));
    if (!S_ISDIR(st.st_mode))
        RefuseHolding(holdingPath, QT_TRANSLATE_NOOP("bv::HoldingCheck", "it is not a folder"));
    if (st.st_uid != ::geteuid())
        RefuseHolding(holdingPath,
                      QT_TRANSLATE_NOOP("bv::HoldingCheck", "it is owned by another user"));
    if (st.st_mode & (S_IRWXG | S_IRWXO))
        RefuseHolding(holdingPath,
                      QT_TRANSLATE_NOOP("bv::HoldingCheck", "it is open to other users"));
    // A strict umask may have taken the user's own rights from a new one.
    if (held.created && (st.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmodat(held.root.Fd(), name.constData(), 0700, 0);
    return held;
}

}  // namespace

DirHandle& DirHandle::operator=(DirHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DirHandle::~DirHandle() {
    if (fd_ >= 0) ::close(fd_);
}

HeldFolder OpenHoldingForHide(const QString& holdingPath) {
    return *OpenHolding(holdingPath, true);
}

std::optional<HeldFolder> OpenHoldingForUnhide(const QString& holdingPath) {
    return OpenHolding(holdingPath, false);
}

bool FolderExistsAt(const At& at) {
    struct stat st;
    return !at.name.isEmpty() && ::fstatat(at.dir, Native(at.name).constData(), &st, 0) == 0 &&
           S_ISDIR(st.st_mode);
}

bool FolderEmptyAt(const At& at) {
    const int fd =
        ::openat(at.dir, Native(at.name).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) ThrowSystemError(errno);
    DIR* d = ::fdopendir(fd);
    if (!d) {
        const int err = errno;
        ::close(fd);
        ThrowSystemError(err);
    }
    bool empty = true;
    while (const dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
        empty = false;
        break;
    }
    ::closedir(d);
    return empty;
}

void DeleteFolderAt(const At& at) {
    if (::unlinkat(at.dir, Native(at.name).constData(), AT_REMOVEDIR) != 0) ThrowSystemError(errno);
}

void RenameFolderAt(const At& from, const At& to) {
    // RENAME_NOREPLACE: a plain rename would silently replace an empty
    // directory standing at the destination.
    if (::renameat2(from.dir, Native(from.name).constData(), to.dir, Native(to.name).constData(),
                    RENAME_NOREPLACE) != 0) {
        const int err = errno;
        // The system keeps the folder where it is: the same answer as a
        // folder in use, the one the user can do something about.
        if (err == EACCES || err == EPERM || err == EBUSY || err == ETXTBSY)
            throw RuntimeError(kErrAccessDenied, SystemErrorText(err));
        ThrowSystemError(err);
    }
}

void MoveFolderAt(const At& from, const QString& fromPath, const At& to) {
    if (!FolderExistsAt(from)) ThrowSystemError(ENOENT);
    MoveFolderAt(from, HoldersBeforeMove(fromPath), to);
}

void MoveFolderAt(const At& from, std::vector<fs::FolderHolder> holders, const At& to) {
    if (!FolderExistsAt(from)) ThrowSystemError(ENOENT);
    if (!holders.empty()) throw fs::FolderInUseError(std::move(holders));
    RenameFolderAt(from, to);
}

void SetAfterHideMoveHook(std::function<void(const QString& entry)> hook) {
    AfterHideMoveHook() = std::move(hook);
}

void RunAfterHideMoveHook(const QString& entry) {
    if (AfterHideMoveHook()) AfterHideMoveHook()(entry);
}

}  // namespace bv
