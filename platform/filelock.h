// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace bv {

// An exclusive lock of the kernel's on a file (made when missing, never
// through a link), held while the object lives: it ends with its process, so
// a file left behind by a power cut or a kill holds nothing. Waits up to
// `waitMs` for another holder, calling `whileWaiting` between tries.
class FileLock {
public:
    FileLock(const QString& path, int waitMs, const std::function<void()>& whileWaiting = {});
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Locked() const { return locked_; }
    // False when the file could not be had at all (its folder gone, a link
    // in its place): then there is nothing any process could lock.
    bool Opened() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    bool locked_ = false;
};

}  // namespace bv
