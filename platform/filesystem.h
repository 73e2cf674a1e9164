// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>

// The file-system services the logic calls. Every failure throws a
// RuntimeError with the system's own error text; only MoveFolder numbers it
// 70, when the folder is in use or the system refuses to let it go.
namespace bv::fs {

// A directory at the path (a symbolic link to one counts); never throws.
bool FolderExists(const QString& path);
// A regular file at the path; never throws.
bool FileExists(const QString& path);
// A symbolic link at the path itself (not followed); never throws.
bool IsSymbolicLink(const QString& path);

enum class FolderMode { Usual, PrivateToUser };
// One mkdir: fails when the folder exists or its parent is missing.
void CreateFolder(const QString& path, FolderMode mode = FolderMode::Usual);

// Entries directly inside a folder, hidden ones included.
struct FolderCounts {
    int files = 0;
    int subFolders = 0;
};
FolderCounts GetFolder(const QString& path);

// Moves a folder by renaming it. Never replaces or merges an existing
// destination, never copies (across file systems it fails). Error 70 while
// any visible process holds a file open inside the folder or stands in it, and
// when the rename is refused for lack of permission or as busy.
void MoveFolder(const QString& from, const QString& to);

// renameat2 with RENAME_NOREPLACE: 0, or the errno. Where the file system
// refuses the flag (EINVAL: FUSE, as exFAT and NTFS sticks are mounted), the
// destination is looked at first and a plain rename made, so an entry there
// is still never replaced; a caller that must keep its own other processes
// out of that moment holds a lock around it.
int RenameNoReplace(int fromDir, const QByteArray& from, int toDir, const QByteArray& to);

// Runs just before each RenameNoReplace and just after each one that
// renamed: every folder the program moves passes there. The kill trials set
// it to stop the program at a named move of a command, which no timer can
// hit; nothing else does. An empty function clears it.
enum class RenameStep { Before, After };
using RenameHook =
    std::function<void(RenameStep step, const QByteArray& from, const QByteArray& to)>;
void SetRenameHook(RenameHook hook);

// Removes an empty folder; never deletes recursively.
void DeleteFolder(const QString& path);

// Byte copy through a temporary file beside the destination, so a crash never
// leaves half a file. Without overwrite an existing destination fails.
void CopyFile(const QString& from, const QString& to, bool overwrite, int mode = 0600);

// Whether a process the user can see holds a file open inside the folder, has
// its working directory there, or runs a program from there. Which processes
// they are: FolderHolders in platform/openfiles.h.
bool FolderInUse(const QString& path);

// Leaves a folder out of file-manager views (the parent's .hidden list, and
// the DOS hidden and system attributes on FAT), or shows it again. Returns at
// once and never reports: a folder whose marking failed still works.
void MarkHidden(const QString& path);
void UnmarkHidden(const QString& path);
// The .hidden line alone, for a folder about to be made in `parent` (held
// open; O_PATH will do) under `name`: listed first, a file manager watching
// the parent never shows it. True when this call added the line, which
// UnlistHiddenAt takes out again when the folder is then not made.
bool ListHiddenAt(int parent, const QString& name);
void UnlistHiddenAt(int parent, const QString& name);

// The stored name of the entry `name` inside `parent`: the exact entry, or
// else the single entry that differs from it only in letter case (as on a FAT
// stick). Nothing when there is no such entry. Throws when the parent cannot
// be read.
std::optional<QString> LookupEntryName(const QString& parent, const QString& name);

}  // namespace bv::fs
