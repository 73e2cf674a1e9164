// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/drive.h"

#include <sched.h>
#include <sys/mount.h>
#include <QDir>
#include <QFile>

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

}  // namespace bv::test
