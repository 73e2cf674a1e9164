// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "store/location.h"

// The folder store saved to a backup file and brought back from one. Both
// work while connections hold the store open, through the engine's copy.
namespace bv {

namespace db {
class Database;
}

// Refuses, with the reason as its description, a database that is not a
// whole folder store: the folder list and password tables as the program
// reads them, the master password row, and every page sound (a truncated copy
// fails here).
void CheckFolderStore(db::Database& database);

// The file at `path`, opened read-only (nothing beside it is created or
// changed), checked as above. A file that is no database is refused too.
void CheckFolderStoreFile(const QString& path);

// A consistent copy of the folder store as a backup file at `destination`,
// replacing a file there only once the copy is whole.
void BackupFolderStore(const StoreLocation& location, const QString& destination);

// The folder store replaced by the backup at `source`. The backup is copied
// aside and checked first, and must still hold the master password whose
// stored form is `acceptedPassword` (the one just entered for it: the file
// may have changed since); otherwise nothing is replaced.
void RestoreFolderStore(const StoreLocation& location, const QString& source,
                        const QString& acceptedPassword);

}  // namespace bv
