// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "store/folderdb.h"

namespace bv {

// What became of a folder chosen for the list.
enum class AddOutcome {
    Added,            // listed under `key` and hidden at once
    NotHidden,        // it could not be hidden (its own message was shown), so it is not listed
    AlreadyListed,    // the row `key` lists it already
    SubFolderOf,      // it lies inside the listed folder `path`
    ParentFolderOf,   // the listed folder `path` lies inside it
    DriveRoot,        // `path`, the chosen text, is a drive root or contains one
    InHoldingFolder,  // `path` is a holding folder or lies inside one
    InDataFolder,     // `path` is the program's data folder or lies inside it
    NotUtf8,          // `path` has a name that is not UTF-8 text
    TooLong,          // `path` is longer than the system allows
};

struct AddResult {
    AddOutcome outcome = AddOutcome::NotHidden;
    int key = 0;
    QString path;
};

// Lists the chosen folder and hides it at once: checks it against the drive
// roots, the program's own folders and every listed folder (same, parent, sub), gives it the next
// key, inserts its row in a transaction and hides it, then commits only when the folder is in its
// holding entry and rolls back otherwise. When the commit fails after the move, the folder is moved
// back and a CommandError says so. The main window and the context-menu dialog share this; each
// shows the outcome in its own way.
AddResult AddFolderToList(QString chosen, const ConnectionSource& connection,
                          db::Workspace& workspace);

}  // namespace bv
