// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

// Paths and drives. Paths are absolute POSIX paths; "/" stands wherever the
// logic joins, splits or tests a path with a separator.
namespace bv::paths {

inline constexpr QChar kSeparator = QLatin1Char('/');

// Linux file names are case-sensitive, so /home/ann/Work and /home/ann/work
// are two folders: every comparison of paths and names goes by this.
inline constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;

// The path with one separator at its end: unchanged when it has one, "/" for
// the empty path. (It keeps the name it has where the separator is "\".)
QString AddBackslash(const QString& path);

// The user's home folder, without a trailing separator.
QString HomeFolder();

// The kernel's ID of the mount that holds the path (symbolic links followed):
// what statx reports, or else the mount table's answer. Nothing when the path
// does not exist. A rename works only between paths of one mount: a bind mount
// shares its device number with its source, so device numbers cannot tell.
std::optional<quint64> MountId(const QString& path);

// The mount table's answer, from the text of /proc/self/mountinfo: the ID of
// the mount whose mount point is the longest prefix of `realPath` (a path with
// its symbolic links resolved); of mounts stacked on one point, the top one.
std::optional<quint64> MountIdInMountInfo(const QByteArray& mountinfo, const QString& realPath);
// A mount point as mountinfo writes it, decoded: there space, tab, newline
// and backslash are three octal digits after a backslash.
QByteArray UnescapeMountField(const QByteArray& field);

// The "drive" of a path, the folder at whose top the holding folders live so
// that hiding stays a rename inside one file system (chosen the way the
// freedesktop trash does it): $HOME when the nearest existing ancestor of the
// path lies on the mount and the device of $HOME, otherwise the highest folder
// above it on the same mount and device: the mount point, or the top of a
// btrfs subvolume that is not mounted on its own. Empty for a path that is
// not absolute.
QString DriveRoot(const QString& path);

// While one lives, DriveRoot answers from memory for a path whose nearest
// existing folder lies on a mount and device, and in a folder, it was asked
// about before: the drive of a mount and device is the same wherever inside
// it one starts. A pass over every listed folder then costs a lookup per row
// instead of a climb; it is meant for such a pass, over which mounts do not
// change.
class DriveRootMemo {
public:
    DriveRootMemo();
    ~DriveRootMemo();
    DriveRootMemo(const DriveRootMemo&) = delete;
    DriveRootMemo& operator=(const DriveRootMemo&) = delete;

private:
    friend QString DriveRoot(const QString& path);
    friend QString DriveRootOf(const QString& path);
    // The mount, the device and the folder the nearest existing one lies in.
    using Key = std::tuple<quint64, quint64, QString>;
    std::map<Key, QString> roots_;
    QHash<QString, QString> byPath_;
    DriveRootMemo* outer_;
};

// A folder directly at the top of a drive root: "/" + name, never "//".
QString JoinRoot(const QString& root, const QString& name);

// "A drive root was chosen": the folder is a drive root, contains its own
// drive's root (as /home contains /home/ann), or is "/"; by its path as given
// or with its symbolic links resolved.
bool IsDriveRootChoice(const QString& path);

// The drives recovery walks: the home drive first, then the mount point of
// every mount that can hold user files, in path order, then the remembered
// tops (RememberDrive) that are still tops of drives, in path order; each
// once. A mount of the home file system elsewhere (a bind mount) is a drive
// of its own.
QStringList Drives();

// Remembers, in the user's registry store, the top of a drive that holds a
// holding folder: a btrfs subvolume that is not mounted on its own is in no
// mount table, so Drives() finds it only this way. The home drive is always
// listed and is not remembered. Never raises.
void RememberDrive(const QString& root);

// Tests put their own drive list here, so that recovery never walks the
// machine's real drives; an empty function restores the real list.
void SetDrivesOverride(std::function<QStringList()> drives);

}  // namespace bv::paths
