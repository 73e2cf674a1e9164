// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/drive.h"

#include <sys/mount.h>
#include <QDir>
#include <QFile>

namespace bv::test {

MountedDrive::MountedDrive(const QString& mountPoint, const char* options) : root_(mountPoint) {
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
