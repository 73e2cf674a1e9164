// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace bv::test {

// Moves this test program into a mount namespace of its own, once, so that
// the mounts it makes stay out of the other test programs' drive lists.
void KeepMountsPrivate();

// A second drive for the test: a small tmpfs mounted on a folder of the
// test's own (root, or a user namespace, is needed; without it the drive is
// not there and the test skips). Unmounted when the object goes.
class MountedDrive {
public:
    // `options` are tmpfs's own: its size and the mode of its top folder.
    explicit MountedDrive(const QString& mountPoint, const char* options = "size=16m,mode=0755");
    ~MountedDrive();
    MountedDrive(const MountedDrive&) = delete;
    MountedDrive& operator=(const MountedDrive&) = delete;

    bool Mounted() const { return mounted_; }
    QString Root() const { return root_; }
    bool MakeReadOnly();

private:
    QString root_;
    bool mounted_ = false;
};

}  // namespace bv::test
