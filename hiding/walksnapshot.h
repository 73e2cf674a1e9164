// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <future>
#include <utility>
#include <vector>

#include "platform/openfiles.h"

namespace bv {

// Hide All and Unhide All look at the machine's open files once before the
// walk and once after it: each folder's check before its move asks the first
// picture instead of reading /proc again, and the check a hide makes after
// its move waits for the walk's end, where one more picture answers for every
// folder the walk moved in. So a walk costs two looks, not two a folder, and
// a program that took hold of a folder after the first picture was taken
// still gets it back at its place (HeldAfterWalk).
class WalkSnapshot {
public:
    // The first picture, taken on a worker thread while the command does its
    // other work before the walk (TakeEarly), then waited for here.
    explicit WalkSnapshot(std::future<fs::OpenFiles> picture);
    static std::future<fs::OpenFiles> TakeEarly();
    ~WalkSnapshot();
    WalkSnapshot(const WalkSnapshot&) = delete;
    WalkSnapshot& operator=(const WalkSnapshot&) = delete;

    // The folder of this key at this path is the one walked now: the moves
    // of it and of its holding entries are checked against the picture.
    // Any other folder (moved by a command that runs while the walk lets
    // events in) is checked afresh. An empty path ends that.
    void Walk(const QString& path, int key);

    // The holding entries the walk moved folders into that a program holds
    // now, each with its holders: one fresh look for all of them.
    struct Held {
        QString folder;  // the place it was hidden from
        QString entry;
        std::vector<fs::FolderHolder> holders;
    };
    std::vector<Held> HeldAfterWalk() const;

private:
    friend std::vector<fs::FolderHolder> HoldersBeforeMove(const QString& path);

    // The same answers, asked early: a fresh look at /proc runs on a worker
    // thread, so that the event passes a hide makes anyway before and after its
    // move are not spent waiting for it. The walk's picture answers at once.
    std::future<std::vector<fs::FolderHolder>> LookBeforeMove(const QString& path);
    friend std::future<std::vector<fs::FolderHolder>> LookBeforeMove(const QString& path);
    friend std::future<std::vector<fs::FolderHolder>> LookAfterMove(const QString& entry);
    fs::OpenFiles files_;
    QStringList walked_;
    // Folder and entry of each move whose look after it waits for the walk's end.
    std::vector<std::pair<QString, QString>> movedIn_;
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
// The fresh look a hide makes at its entry once the folder is in it; for the
// folder a walk moves, none now: the walk looks at all its entries at its end.
std::future<std::vector<fs::FolderHolder>> LookAfterMove(const QString& entry);

}  // namespace bv
