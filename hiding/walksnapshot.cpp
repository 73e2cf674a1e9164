// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/walksnapshot.h"

#include <system_error>

#include "hiding/layout.h"
#include "platform/error.h"
#include "platform/filesystem.h"

namespace bv {
namespace {

WalkSnapshot*& Current() {
    static WalkSnapshot* current = nullptr;
    return current;
}

}  // namespace

WalkSnapshot::WalkSnapshot(std::future<fs::OpenFiles> picture)
    : files_(picture.get()), outer_(Current()) {
    Current() = this;
}

std::future<fs::OpenFiles> WalkSnapshot::TakeEarly() {
    try {
        return std::async(std::launch::async, [] { return fs::OpenFiles::Take(); });
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, [] { return fs::OpenFiles::Take(); });
    }
}

WalkSnapshot::~WalkSnapshot() {
    Current() = outer_;
}

void WalkSnapshot::Walk(const QString& path, int key) {
    walked_.clear();
    if (path.isEmpty()) return;
    walked_ << path;
    try {
        walked_ << HoldingEntry(PrimaryHoldingFolder(path), key)
                << HoldingEntry(AlternateHoldingFolder(path), key);
    } catch (const RuntimeError&) {
        // No drive: the hide fails before anything is moved.
    }
}

std::vector<fs::FolderHolder> HoldersBeforeMove(const QString& path) {
    // Scanning on past the first holder costs nothing while none is found,
    // and lets the warning name them all.
    const WalkSnapshot* walk = Current();
    if (walk && walk->walked_.contains(path)) return walk->files_.Holders(path, fs::kAllHolders);
    return fs::FolderHolders(path, fs::kAllHolders);
}

namespace {

std::future<std::vector<fs::FolderHolder>> Answered(std::vector<fs::FolderHolder> holders) {
    std::promise<std::vector<fs::FolderHolder>> answer;
    answer.set_value(std::move(holders));
    return answer.get_future();
}

std::future<std::vector<fs::FolderHolder>> FreshLook(const QString& path) {
    try {
        return std::async(std::launch::async,
                          [path] { return fs::FolderHolders(path, fs::kAllHolders); });
    } catch (const std::system_error&) {
        // No thread to be had (the user's process limit): looked at here,
        // so that a hide never stops between its move and its record.
        return Answered(fs::FolderHolders(path, fs::kAllHolders));
    }
}

}  // namespace

std::future<std::vector<fs::FolderHolder>> LookBeforeMove(const QString& path) {
    const WalkSnapshot* walk = Current();
    if (!walk || !walk->walked_.contains(path)) return FreshLook(path);
    return Answered(walk->files_.Holders(path, fs::kAllHolders));
}

std::future<std::vector<fs::FolderHolder>> LookAfterMove(const QString& entry) {
    WalkSnapshot* walk = Current();
    if (!walk || !walk->walked_.contains(entry)) return FreshLook(entry);
    walk->movedIn_.emplace_back(walk->walked_.first(), entry);
    return Answered({});
}

std::vector<WalkSnapshot::Held> WalkSnapshot::HeldAfterWalk() const {
    std::vector<Held> held;
    if (movedIn_.empty()) return held;
    const fs::OpenFiles now = fs::OpenFiles::Take();
    for (const auto& [folder, entry] : movedIn_) {
        // Gone again (unhidden meanwhile) or never there: nothing holds it.
        if (!fs::FolderExists(entry)) continue;
        std::vector<fs::FolderHolder> holders = now.Holders(entry, fs::kAllHolders);
        if (!holders.empty()) held.push_back({folder, entry, std::move(holders)});
    }
    return held;
}

}  // namespace bv
