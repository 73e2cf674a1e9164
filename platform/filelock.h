// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace bv {

// An exclusive lock of the kernel's on a file, held while the object lives:
// it ends with its process, so a file left behind by a power cut or a kill
// holds nothing. The file must be a regular file of the user's, opened
// without following a link: it is made when missing, and a link, an empty
// folder or any other thing in its place is replaced first (a lock taken
// through a link or refused by a folder would let two holders run at once).
// Waits up to `waitMs` for another holder, calling `whileWaiting` between
// tries.
class FileLock {
public:
    FileLock(const QString& path, int waitMs, const std::function<void()>& whileWaiting = {});
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Locked() const { return locked_; }
    // False when no lock file could be had (its folder gone, a folder with
    // something in it in its place): a holder must then refuse its work
    // rather than do it unlocked.
    bool Opened() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    bool locked_ = false;
};

}  // namespace bv
