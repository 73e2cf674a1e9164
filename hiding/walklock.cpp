// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/walklock.h"

#include <QCoreApplication>

#include "platform/error.h"
#include "platform/events.h"
#include "platform/filelock.h"
#include "store/location.h"

namespace bv {
namespace {

// Walks of this process that hold the lock now; only the outermost takes it.
int& HeldHere() {
    // This single counter is shared by every WalkLock of the process: zero means none holds the
    // file lock.
    static int depth = 0;
    return depth;
}

}  // namespace

WalkLock::WalkLock(const StoreLocation& location, int waitMs) {
    // A nested walk only counts; lock_ stays null, and the destructor decrements for it on that
    // ground.
    if (HeldHere() > 0) {
        ++HeldHere();
        return;
    }
    const QString path = location.DataFolder() + QStringLiteral("/.walking");
    // While FileLock waits up to waitMs for the lock, the callback lets events run.
    lock_ = std::make_unique<FileLock>(path, waitMs, [] { DoEvents(1); });
    if (!lock_->Opened())
        throw RuntimeError(kErrPathFileAccess,
                           QCoreApplication::translate(
                               "bv::WalkLock",
                               "The lock file %1 cannot be made, so no folders are hidden or "
                               "unhidden all at once now. Take away what stands under that name "
                               "and try again.")
                               .arg(path));
    // Both throws come before the count goes up, and a constructor that throws runs no destructor,
    // so the counter never counts a lock that was not had.
    if (!lock_->Locked())
        throw RuntimeError(
            kErrPathFileAccess,
            QCoreApplication::translate("bv::HideCommands",
                                        "Another process of the program is hiding or unhiding all "
                                        "folders; please try again when it is done."));
    ++HeldHere();
}

WalkLock::~WalkLock() {
    // The count drops for a nested walk (no lock_) or for the outermost one that holds the lock.
    if (!lock_ || lock_->Locked()) --HeldHere();
}

}  // namespace bv
