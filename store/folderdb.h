// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/database.h"
#include "platform/handlerfailure.h"
#include "store/location.h"

namespace bv {

// A window's connection to the folder store; empty while it has none.
using DatabaseSlot = std::shared_ptr<db::Database>;

// The window's current connection, asked for at each statement: the window
// may reopen its connection while a command lets pending events run. Raises
// when the window has none.
using ConnectionSource = std::function<std::shared_ptr<db::Database>()>;

// The list at the location, opened on the workspace and read once: a file
// that cannot be opened or read (damaged, cut short, not a list, not
// readable) raises with a message that names it, says what is wrong and what
// to do. The file itself is never changed.
std::shared_ptr<db::Database> OpenFolderList(const StoreLocation& location,
                                             db::Workspace& workspace);

// Opens the list at the location into the slot. A missing file is not an error (the slot
// keeps what it held); a failure comes back, numbered as the opener's, for
// the window to show.
[[nodiscard]] std::optional<HandlerFailure> OpenFolderDatabase(DatabaseSlot& slot,
                                                               const StoreLocation& location,
                                                               db::Workspace& workspace);
// Closes the slot's connection, ignoring every failure.
void CloseFolderDatabase(DatabaseSlot& slot);

// The key for a new folder row: 1 for an empty list, else the highest + 1.
int NextFolderKey(db::Database& database);

// The stored form of the master password (VAL1 of REGB row 101), read on a
// connection of its own; empty when there is no store or it cannot be read.
QString StoredMasterPassword(const StoreLocation& location);

// First start: the private, hidden data folder and a copy of the template,
// never overwriting a file that is already there. Failures propagate.
void ProvisionFolderStore(const StoreLocation& location);

}  // namespace bv
