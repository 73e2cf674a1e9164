// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

namespace bv {

namespace db {
class Database;
class Recordset;
}  // namespace db

// One private folder as a command works on it: its row of the list. A command takes
// this record once, when it starts, and records against it only, whatever is
// clicked or reloaded while it lets pending events run.
struct FolderRow {
    int key = 0;             // RKEY
    QString parentPath;      // OLDPATH: the parent's path, ending in "/"
    QString name;            // FNAME
    bool hidden = false;     // STATUS 1
    bool encrypted = false;  // kept encrypted by the engine (its kind row in TBKIND)

    QString FullPath() const { return parentPath + name; }
};

// The record at the record set's current position.
FolderRow FolderRowOf(const db::Recordset& rs);

// Adds the folder as a new record of the record set (a query of the folder
// table) and saves it.
void AddFolderRecord(db::Recordset& rs, const FolderRow& folder);

// Every row a query returns, in the order it returns them; read whole, so the
// caller holds no record set while it works through them.
std::vector<FolderRow> ReadFolderRows(db::Database& database, const QString& sql);

// Every folder of the list, in stored order.
std::vector<FolderRow> ReadAllFolders(db::Database& database);

// Takes the folder's row out of the list, its kind with it; the folder itself
// stays where it is.
void DeleteFolderRow(db::Database& database, int key);
// Every row, their kinds with them.
void DeleteAllFolderRows(db::Database& database);

}  // namespace bv
