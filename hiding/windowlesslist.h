// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include "hiding/hidecommands.h"
#include "store/location.h"

namespace bv {

// A list the walks work on with nothing to draw: the screen-lock watcher's,
// and a benchmark's. It works on the connection it is given and leaves its
// closing to whoever opened it.
class WindowlessList : public FolderListHost {
public:
    WindowlessList(StoreLocation location, db::Workspace& workspace,
                   std::shared_ptr<db::Database> database)
        : location_(std::move(location)), workspace_(workspace), database_(std::move(database)) {}

    std::shared_ptr<db::Database> FolderDatabase() override { return database_; }
    db::Workspace& FolderWorkspace() override { return workspace_; }
    const StoreLocation& FolderLocation() const override { return location_; }
    std::optional<FolderRow> SelectedFolder() const override { return std::nullopt; }
    void ShowFolderState(const FolderRow&, bool) override {}
    void DetailsUpdate() override {}
    void RefreshList(bool) override {}
    void SetBusyPointer(bool) override {}

private:
    const StoreLocation location_;
    db::Workspace& workspace_;
    std::shared_ptr<db::Database> database_;
};

}  // namespace bv
