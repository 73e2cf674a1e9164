// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/openfiles.h"

// Holding folders on drives that other users share. A holding folder is used
// only when it is the user's own private folder, at the top of a drive that
// other users cannot rearrange (the checks the freedesktop trash makes for
// $topdir/.Trash-$uid): otherwise another user could plant a folder or a link
// under its name and have folders moved into their hands, or theirs moved
// into the user's place. Once checked, the drive's top folder and the holding
// folder are held open, and the moves in and out go through those
// descriptors, so no part of the path can be swapped after the check.
namespace bv {

// An open descriptor, closed when it goes.
class DirHandle {
public:
    DirHandle() = default;
    explicit DirHandle(int fd) : fd_(fd) {}
    DirHandle(DirHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    DirHandle& operator=(DirHandle&& other) noexcept;
    DirHandle(const DirHandle&) = delete;
    DirHandle& operator=(const DirHandle&) = delete;
    ~DirHandle();

    int Fd() const { return fd_; }

private:
    int fd_ = -1;
};

// A holding folder that passed the checks, held open.
struct HeldFolder {
    QString path;          // by its path, as the journal and the messages name it
    DirHandle root;        // the drive's top folder
    DirHandle folder;      // the holding folder itself
    bool created = false;  // made just now
};

// The holding folder at `holdingPath` (directly at the top of its drive),
// opened for moving a folder in; made private to the user when missing, its
// line in the drive's .hidden list written before it is made (and taken out
// again when the folder is then refused).
// Raises, having made and moved nothing, when the drive's top folder may be
// rearranged by other users (writable by them without the sticky bit) or the
// holding folder is not the user's own private folder.
HeldFolder OpenHoldingForHide(const QString& holdingPath);

// A holding folder made by a hide that then moved nothing in: the program's
// own files in it (its journal, its search marker) go, then the folder and
// its line in the drive's .hidden list. One that holds anything else is left
// as it is. Never raises.
void RemoveUnusedHolding(HeldFolder& held);

// The same holding folder opened for taking a folder out: nothing when it is
// missing; raises when it is not the user's own private folder.
std::optional<HeldFolder> OpenHoldingForUnhide(const QString& holdingPath);

// Only real folders of the user's leave a holding folder: an entry that is a
// link, not a folder, or another user's raises with the unsafe-holding text
// and moves nothing. False when there is no entry of that name.
bool CheckEntryToMove(const HeldFolder& held, const QString& entryName);
// The same for every entry of the holding folder, before it moves whole; the
// program's own files in it are let be.
void CheckEntriesToMove(const HeldFolder& held);

// Entries named relative to an open folder; an absolute name with AT_FDCWD
// as the folder works too.
struct At {
    int dir;
    QString name;
};

// A directory (a link to one counts) at the place; never raises.
bool FolderExistsAt(const At& at);
// Whether the folder at the place holds no entry at all; raises when it
// cannot be read.
bool FolderEmptyAt(const At& at);
// Removes the empty folder at the place.
void DeleteFolderAt(const At& at);

// fs::MoveFolder between places: error 70 while a process uses the folder
// (looked up by `fromPath`) or when the rename is refused for lack of
// permission or as busy, the system's text otherwise; never replaces an
// existing destination.
void MoveFolderAt(const At& from, const QString& fromPath, const At& to);
// The same, with the holders already looked up (empty: free to move).
void MoveFolderAt(const At& from, std::vector<fs::FolderHolder> holders, const At& to);
// The rename alone, with the same errors, for putting back a folder that
// turned out to be in use.
void RenameFolderAt(const At& from, const At& to);

// Runs between a hide's move into the holding entry and its second in-use
// check. A program that opens a file in the instant between the first check
// and the move cannot be timed in a test, so tests set this to open one
// there; nothing else does. An empty function clears it.
void SetAfterHideMoveHook(std::function<void(const QString& entry)> hook);
void RunAfterHideMoveHook(const QString& entry);

// Runs when a holding folder is about to be made, its line already in the
// drive's .hidden list. Something planted under its name in that instant
// cannot be timed in a test, so tests set this to plant it there; nothing
// else does. An empty function clears it.
void SetBeforeHoldingMadeHook(std::function<void(const QString& holding)> hook);

}  // namespace bv
