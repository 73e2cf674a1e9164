// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/drive.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <initializer_list>
#include <optional>

namespace bv::test {

// A mount is seen by every process on the machine: test programs running
// beside this one would find its holding folders among their drives (the
// repair at load walks them all). A mount namespace of the program's own
// keeps the test's mounts to it and its child processes. Where the program
// cannot have one (it runs threads already), it mounts as before.
void KeepMountsPrivate() {
    static const bool done = [] {
        return ::unshare(CLONE_NEWNS) == 0 &&
               ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    (void)done;
}

MountedDrive::MountedDrive(const QString& mountPoint, const char* options) : root_(mountPoint) {
    KeepMountsPrivate();
    QDir().mkpath(root_);
    mounted_ = ::mount("bvtest", QFile::encodeName(root_).constData(), "tmpfs",
                       MS_NOSUID | MS_NODEV, options) == 0;
}

MountedDrive::~MountedDrive() {
    if (mounted_) ::umount2(QFile::encodeName(root_).constData(), MNT_DETACH);
}

bool MountedDrive::MakeReadOnly() {
    return ::mount(nullptr, QFile::encodeName(root_).constData(), nullptr,
                   MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

namespace {

// Runs a tool of a drive's set-up; its output when it worked.
std::optional<QByteArray> Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

// Root and the tools named; empty when all are there, else what is missing.
QString MissingForLoopImage(std::initializer_list<const char*> tools) {
    if (::geteuid() != 0) return QStringLiteral("needs root for a loop device and a mount");
    for (const char* tool : tools) {
        const QString name = QString::fromLatin1(tool);
        // In the search path, or where only root's search path would find it.
        if (QStandardPaths::findExecutable(name).isEmpty() &&
            QStandardPaths::findExecutable(name, {"/sbin", "/usr/sbin"}).isEmpty())
            return QStringLiteral("%1 is not installed").arg(name);
    }
    return QString();
}

// A sparse image of the size on a loop device, with the file system that
// `mkfs` makes on it: the device, or nothing with `why` set.
std::optional<QString> LoopImage(const QString& image, qint64 size, const QString& mkfs,
                                 QStringList mkfsArgs, QString& why) {
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size)) {
        why = QStringLiteral("cannot make the image");
        return std::nullopt;
    }
    file.close();
    const auto loop = Run(QStringLiteral("losetup"), {"-f", "--show", image});
    if (!loop) {
        why = QStringLiteral("no loop device can be had");
        return std::nullopt;
    }
    const QString device = QString::fromLatin1(loop->trimmed());
    if (!Run(mkfs, mkfsArgs << device)) {
        Run(QStringLiteral("losetup"), {"-d", device});
        why = QStringLiteral("%1 failed").arg(mkfs);
        return std::nullopt;
    }
    return device;
}

}  // namespace

ExfatStick::ExfatStick(const QString& mountPoint, const QString& image, const char* umask)
    : root_(mountPoint), image_(image), umask_(umask) {
    why_ = MissingForLoopImage({"mkfs.exfat", "mount.exfat-fuse", "losetup"});
    if (!why_.isEmpty()) return;
    KeepMountsPrivate();
    const auto loop = LoopImage(image_, 64 << 20, QStringLiteral("mkfs.exfat"), {}, why_);
    if (!loop) return;
    loop_ = *loop;
    QDir().mkpath(root_);
    if (!Mount()) why_ = QStringLiteral("the FUSE mount was refused");
}

bool ExfatStick::Mount() {
    const QString options = QStringLiteral("uid=%1,gid=%2,umask=%3")
                                .arg(::geteuid())
                                .arg(::getegid())
                                .arg(QString::fromLatin1(umask_));
    mounted_ = Run(QStringLiteral("mount.exfat-fuse"), {"-o", options, loop_, root_}).has_value();
    return mounted_;
}

bool ExfatStick::Unplug() {
    if (!mounted_) return false;
    mounted_ = !(::umount2(QFile::encodeName(root_).constData(), 0) == 0);
    return !mounted_;
}

bool ExfatStick::PlugIn() {
    return !mounted_ && Mount();
}

ExfatStick::~ExfatStick() {
    if (mounted_) ::umount2(QFile::encodeName(root_).constData(), MNT_DETACH);
    if (!loop_.isEmpty()) Run(QStringLiteral("losetup"), {"-d", loop_});
}

BtrfsDrive::BtrfsDrive(const QString& mountPoint, const QString& image) : root_(mountPoint) {
    why_ = MissingForLoopImage({"mkfs.btrfs", "btrfs", "losetup"});
    if (!why_.isEmpty()) return;
    KeepMountsPrivate();
    // The smallest size mkfs.btrfs takes with its defaults, and then some.
    const auto loop = LoopImage(image, 128 << 20, QStringLiteral("mkfs.btrfs"), {"-q"}, why_);
    if (!loop) return;
    loop_ = *loop;
    QDir().mkpath(root_);
    mounted_ = ::mount(QFile::encodeName(loop_).constData(), QFile::encodeName(root_).constData(),
                       "btrfs", MS_NOSUID | MS_NODEV, nullptr) == 0;
    if (!mounted_) why_ = QStringLiteral("the btrfs mount was refused (no btrfs in this kernel?)");
}

bool BtrfsDrive::MakeSubvolume(const QString& path) {
    return mounted_ && Run(QStringLiteral("btrfs"), {"subvolume", "create", path}).has_value();
}

BtrfsDrive::~BtrfsDrive() {
    if (mounted_) ::umount2(QFile::encodeName(root_).constData(), MNT_DETACH);
    // A device still in use is let go by the kernel once the last user goes.
    if (!loop_.isEmpty()) Run(QStringLiteral("losetup"), {"-d", loop_});
}

BtrfsHome::BtrfsHome(const QString& mountPoint, const QString& image)
    : drive_(mountPoint, image), savedHome_(qgetenv("HOME")) {
    if (!drive_.Mounted()) {
        why_ = drive_.Why();
        return;
    }
    QDir().mkpath(Home());
    qputenv("HOME", QFile::encodeName(Home()));
    if (!drive_.MakeSubvolume(Subvolume())) why_ = QStringLiteral("btrfs subvolume create failed");
}

BtrfsHome::~BtrfsHome() {
    qputenv("HOME", savedHome_);
}

}  // namespace bv::test
