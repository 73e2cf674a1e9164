// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "store/location.h"

namespace bv {

class FileLock;

// One walk over the list at a time across the program's processes: the
// window's Hide All, the screen-lock watcher's, and the writing of a repair
// found beside the window would otherwise move or record the same folders at
// once. Waits for another process's walk, letting events run; raises with
// the reason when the lock cannot be had, so no walk ever runs unlocked.
// Taken again inside a walk of the same process (a walk writes its repair
// first), it holds nothing more.
class WalkLock {
public:
    // The lock file lives in the list's data folder, so each list has its own.
    explicit WalkLock(const StoreLocation& location, int waitMs = kWaitMs);
    ~WalkLock();
    WalkLock(const WalkLock&) = delete;
    WalkLock& operator=(const WalkLock&) = delete;

    // How long a walk waits for another process's walk to end.
    static constexpr int kWaitMs = 120000;

private:
    std::unique_ptr<FileLock> lock_;
};

}  // namespace bv
