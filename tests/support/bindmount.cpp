// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/bindmount.h"

#include "tests/support/drive.h"

#include <sys/mount.h>
#include <QDir>
#include <QFile>

namespace bv::test {

BindMount::BindMount(const QString& source, const QString& mountPoint) : root_(mountPoint) {
    QDir().mkpath(source);
    QDir().mkpath(root_);
    KeepMountsPrivate();
    mounted_ = ::mount(QFile::encodeName(source).constData(), QFile::encodeName(root_).constData(),
                       nullptr, MS_BIND, nullptr) == 0;
}

BindMount::~BindMount() {
    if (mounted_) ::umount2(QFile::encodeName(root_).constData(), MNT_DETACH);
}

}  // namespace bv::test
