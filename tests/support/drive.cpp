// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/drive.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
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

// Runs a tool of the exFAT or loop set-up; its output when it worked.
std::optional<QByteArray> Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

}  // namespace

ExfatStick::ExfatStick(const QString& mountPoint, const QString& image, const char* umask)
    : root_(mountPoint), image_(image), umask_(umask) {
    if (::geteuid() != 0) {
        why_ = QStringLiteral("needs root for a loop device and a FUSE mount");
        return;
    }
    for (const char* tool : {"mkfs.exfat", "mount.exfat-fuse", "losetup"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool), {"/sbin", "/usr/sbin"})
                .isEmpty()) {
            why_ = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
            return;
        }
    }
    KeepMountsPrivate();
    QFile file(image_);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(64 << 20)) {
        why_ = QStringLiteral("cannot make the image");
        return;
    }
    file.close();
    const auto loop = Run(QStringLiteral("losetup"), {"-f", "--show", image_});
    if (!loop) {
        why_ = QStringLiteral("no loop device can be had");
        return;
    }
    loop_ = QString::fromLatin1(loop->trimmed());
    if (!Run(QStringLiteral("mkfs.exfat"), {loop_})) {
        why_ = QStringLiteral("mkfs.exfat failed");
        return;
    }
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

}  // namespace bv::test
