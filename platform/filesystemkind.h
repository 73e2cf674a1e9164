// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What each kind of file system keeps of a folder, in one table: whether it
// keeps Unix owners and modes (the holding-folder rule asks) and whether it
// takes DOS attributes (the marking asks). A new kind of drive gets one row.
namespace bv::fs {

enum class Modes {
    Kept,     // owners and modes of its own: the usual Unix rules hold
    Ignored,  // the mount gives every entry one owner and mode; chmod does not take
    Unsure,   // FUSE: depends on the driver behind it, told by a chmod that takes or not
};

struct FileSystemKind {
    Modes modes = Modes::Kept;
    bool dosAttributes = false;  // takes the DOS hidden and system attributes
};

// The kind for a file system's magic number (statfs f_type); one not in the
// table keeps owners and modes and takes no DOS attributes.
FileSystemKind KindOfMagic(long magic);
// The kind of the file system holding the open descriptor, or the path
// (links followed); the kind of an unknown one when it cannot be asked.
FileSystemKind KindOfFolder(int fd);
FileSystemKind KindOfPath(const char* path);

}  // namespace bv::fs
