// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <future>

#include "platform/openfiles.h"

namespace bv {

// Hide All and Unhide All look at the machine's open files once for the
// whole walk: each folder's check before its move asks this picture instead
// of reading /proc again, so a walk costs folders plus descriptors, not their
// product. The check a hide makes after its move still reads /proc for that
// one folder, so a program that took hold of a folder after the picture was
// taken still keeps it in its place.
class WalkSnapshot {
public:
    WalkSnapshot();
    ~WalkSnapshot();
    WalkSnapshot(const WalkSnapshot&) = delete;
    WalkSnapshot& operator=(const WalkSnapshot&) = delete;

    // The folder of this key at this path is the one walked now: the moves
    // of it and of its holding entries are checked against the picture.
    // Any other folder (moved by a command that runs while the walk lets
    // events in) is checked afresh. An empty path ends that.
    void Walk(const QString& path, int key);

private:
    friend std::vector<fs::FolderHolder> HoldersBeforeMove(const QString& path);

    // The same answers, asked early: a fresh look at /proc runs on a worker
    // thread, so that the event passes a hide makes anyway before and after its
    // move are not spent waiting for it. The walk's picture answers at once.
    std::future<std::vector<fs::FolderHolder>> LookBeforeMove(const QString& path);
    // The fresh look a hide makes at its entry once the folder is in it.
    std::future<std::vector<fs::FolderHolder>> LookAfterMove(const QString& entry);
    friend std::future<std::vector<fs::FolderHolder>> LookBeforeMove(const QString& path);
    fs::OpenFiles files_;
    QStringList walked_;
    WalkSnapshot* outer_;
};

// The processes that hold the folder about to be moved from `path` (none when
// it is free): the walk's picture for the folder walked now, a fresh look at
// /proc otherwise.
std::vector<fs::FolderHolder> HoldersBeforeMove(const QString& path);

// The same answers, asked early: a fresh look at /proc runs on a worker
// thread, so that the event passes a hide makes anyway before and after its
// move are not spent waiting for it. The walk's picture answers at once.
std::future<std::vector<fs::FolderHolder>> LookBeforeMove(const QString& path);
// The fresh look a hide makes at its entry once the folder is in it.
std::future<std::vector<fs::FolderHolder>> LookAfterMove(const QString& entry);

}  // namespace bv
