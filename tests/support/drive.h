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

// A USB stick as a desktop mounts one: an exFAT image on a loop device,
// mounted through FUSE for this user (uid and gid of the test) with the given
// umask, in the test's own mount namespace. Root and the exFAT tools are
// needed; without them nothing is mounted and Why() says what was missing.
class ExfatStick {
public:
    ExfatStick(const QString& mountPoint, const QString& image, const char* umask = "022");
    ~ExfatStick();
    ExfatStick(const ExfatStick&) = delete;
    ExfatStick& operator=(const ExfatStick&) = delete;

    bool Mounted() const { return mounted_; }
    QString Why() const { return why_; }
    QString Root() const { return root_; }
    // Out and in again, as a stick pulled and put back; false when it failed.
    bool Unplug();
    bool PlugIn();

private:
    bool Mount();
    QString root_, image_, loop_, why_;
    QByteArray umask_;
    bool mounted_ = false;
};

}  // namespace bv::test
