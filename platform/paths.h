#pragma once

#include <QString>
#include <QStringList>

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

// The "drive" of a path, the folder at whose top the holding folders live so
// that hiding stays a rename inside one file system (chosen the way the
// freedesktop trash does it): $HOME when the nearest existing ancestor of the
// path lies on the file system of $HOME, otherwise the mount point of the file
// system that holds it. Empty for a path that is not absolute.
QString DriveRoot(const QString& path);

// A folder directly at the top of a drive root: "/" + name, never "//".
QString JoinRoot(const QString& root, const QString& name);

// "A drive root was chosen": the folder is a drive root, contains its own
// drive's root (as /home contains /home/ann), or is "/".
bool IsDriveRootChoice(const QString& path);

// The drives recovery walks: the home drive first, then the mount point of
// every mounted file system that can hold user files, in path order, once each.
QStringList Drives();

}  // namespace bv::paths
