// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

#include "hiding/outcome.h"
#include "store/folderdb.h"
#include "store/folderrow.h"

namespace bv {

// What became of a folder chosen for hiding.
enum class AddOutcome {
    Added,            // listed under the new row `key` and hidden at once
    HiddenAgain,      // already listed and not hidden: hidden under its own row `key`
    NotHidden,        // it could not be hidden (its own message was shown, or it
                      // was gone by the time of the move), so nothing was listed
    SubFolderOf,      // it lies inside the listed folder `path`
    ParentFolderOf,   // the listed folder `path` lies inside it
    DriveRoot,        // `path`, the chosen text, is a drive root or contains one
    InHoldingFolder,  // `path` is a holding folder or lies inside one
    InDataFolder,     // `path` is the program's data folder, lies inside it or holds it
    NotUtf8,          // `path` has a name that is not UTF-8 text
    TooLong,          // `path` is longer than the system allows
    Missing,          // nothing is at `path`
    NotAFolder,       // `path` is a file, or something else that is not a folder
    ListedUnshown,    // listed under `key`, a row the window does not show yet
    AlreadyListed,    // a new folder: `path` is listed already, under `key`
};

struct AddResult {
    AddOutcome outcome = AddOutcome::NotHidden;
    int key = 0;
    QString path = QString();
    FolderRow folder = FolderRow();  // Added, HiddenAgain: its row as now listed
};

// The one way into hiding for a folder that may be new to the list, shared by
// the main window's Add and the file manager's hide request: checks the path
// (drive roots, the program's own folders, names the list cannot keep,
// nothing or no folder there), then the listed folders (parent and sub are
// refused). A folder already listed keeps its row and key unless that key's
// holding entry still holds a folder, which then stays reachable through its
// row while the new folder gets a row and key of its own. The row is written
// in a transaction, `passes` rounds of pending events run before and after
// the move, and the transaction is committed only when the folder is in its
// holding entry. When the commit fails after the move, the folder is moved
// back and a CommandError says so. After a hide the desktop's traces of the
// folder are cleaned. Each window shows the outcome in its own words; a hide
// that fails goes to `report` the moment it fails.
// `shown`, when given, tells whether the window shows a key's row: a folder
// listed under a row it does not show (another process listed it meanwhile)
// is left as it is, since the user cannot see what Add would do to it.
// Add's checks of a path, for a folder the program is to make there: drive
// roots, the program's own folders (`dataFolder` is the list's), names the
// list cannot keep, and the listed folders (a parent, a sub-folder, the same
// place). Nothing when the folder may be made; whether something already
// stands there is the caller's to ask.
std::optional<AddResult> RefusedNewFolder(const QString& chosen, db::Database& database,
                                          const QString& dataFolder);
// The key for a new row of a folder at `chosen`: past the list's keys and
// past every entry in the holding folder of its drive, whoever's it is.
int NewFolderKey(const QString& chosen, db::Database& database);

AddResult AddFolderToList(QString chosen, const ConnectionSource& connection,
                          db::Workspace& workspace, const StoreLocation& location,
                          const OutcomeSink& report, int passes = 0,
                          const std::function<bool(int key)>& shown = {});

}  // namespace bv
