// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/holdingcheck.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cerrno>

#include "hiding/howto.h"
#include "hiding/journal.h"
#include "hiding/walksnapshot.h"
#include "platform/error.h"
#include "platform/filesystem.h"
#include "platform/filesystemkind.h"
#include "platform/openfiles.h"
#include "platform/paths.h"
#include "platform/traces.h"

namespace bv {
namespace {

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

std::function<void(const QString&)>& AfterHideMoveHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

std::function<void(const QString&)>& BeforeHoldingMadeHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

[[noreturn]] void RefuseHolding(const QString& path, const char* why) {
    throw RuntimeError(kErrPathFileAccess,
                       QCoreApplication::translate("bv::HoldingCheck",
                                                   "The holding folder is not safe to use (%1): %2")
                           .arg(QCoreApplication::translate("bv::HoldingCheck", why), path));
}

// Others than the user may add, rename or remove its entries: writable by
// everyone, or by a group that is not the user's own.
bool OthersMayRearrange(const struct stat& st) {
    if (st.st_mode & S_ISVTX) return false;  // each may touch only their own entries
    return (st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && st.st_gid != ::getegid());
}

// The names in a folder, "." and ".." left out; raises when it cannot be read.
QStringList EntryNames(int dir, const QByteArray& name) {
    const int fd = ::openat(dir, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) ThrowSystemError(errno);
    DIR* d = ::fdopendir(fd);
    if (!d) {
        const int err = errno;
        ::close(fd);
        ThrowSystemError(err);
    }
    QStringList names;
    while (const dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
        names << QFile::decodeName(n);
    }
    ::closedir(d);
    return names;
}

using fs::Modes;

// Whether a chmod of the folder takes; it is put back as it was.
bool ChmodTakes(int dir, const QByteArray& name, mode_t mode) {
    const mode_t probe = (mode & 07777) ^ S_IXOTH;
    struct stat st;
    if (::fchmodat(dir, name.constData(), probe, 0) != 0) return false;
    const bool took = ::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                      (st.st_mode & 07777) == probe;
    // The same chmod just took, so putting the mode back takes as well.
    if (took) (void)!::fchmodat(dir, name.constData(), mode & 07777, 0);
    return took;
}

// On a drive without owners and modes the rule is the mount's: the folder
// is the user's when the mount gives it to them, and safe when the mount
// lets no one else write. Otherwise every account may write there.
[[noreturn]] void RefuseOpenMount(const QString& path) {
    throw RuntimeError(
        kErrPathFileAccess,
        QCoreApplication::translate(
            "bv::HoldingCheck",
            "This drive keeps no owners or permissions of its own, and it is mounted so that every "
            "account on this computer may write on it, so hidden folders cannot be kept there "
            "safely. Mount it with the option umask=022 (or dmask=022), or with uid= set to your "
            "account, to change that: %1")
            .arg(path));
}

void CheckMountGivesIt(const struct stat& st, const QString& path) {
    if (st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH))) RefuseOpenMount(path);
}

// The holding folder, opened: a real folder of the user's, private to them
// (or, on a drive without modes, one the mount keeps from other writers).
void CheckHolding(HeldFolder& held, const QByteArray& name, const QString& holdingPath,
                  Modes modes) {
    struct stat st;
    if (::fstat(held.folder.Fd(), &st) != 0) ThrowSystemError(errno);
    if (S_ISLNK(st.st_mode))
        RefuseHolding(holdingPath, QT_TRANSLATE_NOOP("bv::HoldingCheck", "it is a symbolic link"));
    if (!S_ISDIR(st.st_mode))
        RefuseHolding(holdingPath, QT_TRANSLATE_NOOP("bv::HoldingCheck", "it is not a folder"));
    // A strict umask may have taken the user's own rights from a new one.
    if (held.created && (st.st_mode & S_IRWXU) != S_IRWXU &&
        ::fchmodat(held.root.Fd(), name.constData(), 0700, 0) == 0)
        ::fstat(held.folder.Fd(), &st);
    if (modes == Modes::Unsure && (st.st_mode & (S_IRWXG | S_IRWXO)) &&
        !ChmodTakes(held.root.Fd(), name, st.st_mode))
        modes = Modes::Ignored;
    if (modes == Modes::Ignored) return CheckMountGivesIt(st, holdingPath);
    if (st.st_uid != ::geteuid())
        RefuseHolding(holdingPath,
                      QT_TRANSLATE_NOOP("bv::HoldingCheck", "it is owned by another user"));
    if (st.st_mode & (S_IRWXG | S_IRWXO))
        RefuseHolding(holdingPath,
                      QT_TRANSLATE_NOOP("bv::HoldingCheck", "it is open to other users"));
}

// A holding folder this step made and then refused goes again (only while
// it is empty: another may have put something in it meanwhile).
void RemoveMade(HeldFolder& held, const QByteArray& name) {
    if (!held.created) return;
    held.folder = DirHandle();
    ::unlinkat(held.root.Fd(), name.constData(), AT_REMOVEDIR);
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
    Modes modes = fs::KindOfFolder(held.root.Fd()).modes;
    // Refused either way; a chmod that does not take tells which advice fits.
    if (create && modes == Modes::Unsure && OthersMayRearrange(st) &&
        !ChmodTakes(AT_FDCWD, Native(realRoot.isEmpty() ? rootPath : realRoot), st.st_mode))
        modes = Modes::Ignored;
    if (create && modes == Modes::Ignored) CheckMountGivesIt(st, rootPath);
    if (create && modes != Modes::Ignored && OthersMayRearrange(st))
        throw RuntimeError(
            kErrPathFileAccess,
            QCoreApplication::translate("bv::HoldingCheck",
                                        "The top folder of this drive is writable by other users "
                                        "and has no sticky bit, so hidden folders cannot be "
                                        "kept there safely: %1")
                .arg(rootPath));

    // Opened without following a link, then checked by what was opened; a
    // folder made here is checked the same way, as another may have stood in
    // its place between the mkdir and the open. A new one is listed in the
    // drive's .hidden before it is made, so a file manager that watches the
    // top never shows it; when it is then refused, the line this call added
    // goes again (one that was there before stays).
    bool listedHere = false;
    try {
        for (int attempt = 0;; ++attempt) {
            held.folder = DirHandle(
                ::openat(held.root.Fd(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
            if (held.folder.Fd() >= 0) break;
            if (errno != ENOENT) ThrowSystemError(errno);
            if (!create) return std::nullopt;
            if (fs::ListHiddenAt(held.root.Fd(), QFile::decodeName(name))) listedHere = true;
            if (BeforeHoldingMadeHook()) BeforeHoldingMadeHook()(holdingPath);
            if (::mkdirat(held.root.Fd(), name.constData(), 0700) == 0)
                held.created = true;
            else if (errno != EEXIST || attempt >= 2)
                ThrowSystemError(errno);
        }
        CheckHolding(held, name, holdingPath, modes);
    } catch (const RuntimeError&) {
        RemoveMade(held, name);
        if (listedHere) fs::UnlistHiddenAt(held.root.Fd(), QFile::decodeName(name));
        throw;
    }
    // The repair and Resume All walk the drive list, which names a btrfs
    // subvolume that is not mounted on its own only once it is remembered.
    if (create) paths::RememberDrive(rootPath);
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

bool CheckEntryToMove(const HeldFolder& held, const QString& entryName) {
    struct stat st;
    if (::fstatat(held.folder.Fd(), Native(entryName).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    const QString path = held.path + QLatin1Char('/') + entryName;
    if (S_ISLNK(st.st_mode))
        RefuseHolding(path, QT_TRANSLATE_NOOP("bv::HoldingCheck", "it is a symbolic link"));
    if (!S_ISDIR(st.st_mode))
        RefuseHolding(path, QT_TRANSLATE_NOOP("bv::HoldingCheck", "it is not a folder"));
    if (st.st_uid != ::geteuid())
        RefuseHolding(path, QT_TRANSLATE_NOOP("bv::HoldingCheck", "it is owned by another user"));
    return true;
}

void CheckEntriesToMove(const HeldFolder& held) {
    const QStringList names = EntryNames(held.folder.Fd(), ".");
    for (const QString& name : names) {
        struct stat st;
        if (::fstatat(held.folder.Fd(), Native(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) continue;  // a journal, a marker
        CheckEntryToMove(held, name);
    }
}

void RemoveUnusedHolding(HeldFolder& held) {
    const QStringList own = {journal::FileName, journal::TempFileName, traces::SearchMarkerName,
                             HowToFileName, HowToTempName};
    QStringList names;
    try {
        names = EntryNames(held.folder.Fd(), ".");
    } catch (const RuntimeError&) {
        return;
    }
    const bool onlyOwn =
        std::all_of(names.begin(), names.end(), [&](const QString& n) { return own.contains(n); });
    if (!onlyOwn) return;
    for (const QString& name : own) ::unlinkat(held.folder.Fd(), Native(name).constData(), 0);
    const QByteArray name = Native(held.path.mid(held.path.lastIndexOf(QLatin1Char('/')) + 1));
    held.folder = DirHandle();
    if (::unlinkat(held.root.Fd(), name.constData(), AT_REMOVEDIR) == 0) {
        try {
            fs::UnmarkHidden(held.path);
        } catch (const RuntimeError&) {
        }
    }
}

bool FolderExistsAt(const At& at) {
    struct stat st;
    return !at.name.isEmpty() && ::fstatat(at.dir, Native(at.name).constData(), &st, 0) == 0 &&
           S_ISDIR(st.st_mode);
}

bool FolderEmptyAt(const At& at) {
    return EntryNames(at.dir, Native(at.name)).isEmpty();
}

void DeleteFolderAt(const At& at) {
    if (::unlinkat(at.dir, Native(at.name).constData(), AT_REMOVEDIR) != 0) ThrowSystemError(errno);
}

namespace {

// The move never replaces an entry. Where the file system cannot refuse that
// by itself, the destination is looked at and the folder moved while the
// holding folder is locked against the program's other processes, so none of
// them can put an entry there in between.
int RenameUnderLock(const At& from, const At& to) {
    const int held = from.dir != AT_FDCWD ? from.dir : to.dir;
    const int lock = ::openat(held, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock >= 0)
        while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {
        }
    const int err = fs::RenameNoReplace(from.dir, Native(from.name), to.dir, Native(to.name));
    if (lock >= 0) ::close(lock);  // closing drops the lock
    return err;
}

}  // namespace

void RenameFolderAt(const At& from, const At& to) {
    if (const int err = RenameUnderLock(from, to)) {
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

void SetBeforeHoldingMadeHook(std::function<void(const QString& holding)> hook) {
    BeforeHoldingMadeHook() = std::move(hook);
}

}  // namespace bv
