// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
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

// A btrfs file system on a loop device, mounted on a folder of the test's own
// in its own mount namespace, where subvolumes can be made that are not
// mounted on their own (as Fedora and openSUSE make them). Root, a loop
// device and the btrfs tools and driver are needed; without them nothing is
// mounted and Why() says what was missing.
class BtrfsDrive {
public:
    BtrfsDrive(const QString& mountPoint, const QString& image);
    ~BtrfsDrive();
    BtrfsDrive(const BtrfsDrive&) = delete;
    BtrfsDrive& operator=(const BtrfsDrive&) = delete;

    bool Mounted() const { return mounted_; }
    QString Why() const { return why_; }
    QString Root() const { return root_; }
    // A subvolume at the path (its parent must exist); false when it failed.
    bool MakeSubvolume(const QString& path);

private:
    QString root_, loop_, why_;
    bool mounted_ = false;
};

// The home on btrfs, as Fedora and openSUSE set it up: HOME moved into a
// btrfs drive mounted at `mountPoint`, with a subvolume "Sub" in the home
// that is not mounted on its own. HOME is put back when the object goes.
// Why() is empty when all of it was had, else says what was missing.
class BtrfsHome {
public:
    BtrfsHome(const QString& mountPoint, const QString& image);
    ~BtrfsHome();
    BtrfsHome(const BtrfsHome&) = delete;
    BtrfsHome& operator=(const BtrfsHome&) = delete;

    QString Why() const { return why_; }
    QString Home() const { return drive_.Root() + QStringLiteral("/ann"); }
    QString Subvolume() const { return Home() + QStringLiteral("/Sub"); }

private:
    BtrfsDrive drive_;
    QByteArray savedHome_;
    QString why_;
};

}  // namespace bv::test
