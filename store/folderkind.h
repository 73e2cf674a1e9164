// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>

namespace bv {

namespace db {
class Database;
}

// What a folder of the list is, as the program recorded it when it made the
// folder: never told from what the folder holds (a plain folder may hold any
// file). An encrypted folder's holding entry is its cipher folder and stays
// in the holding folder; it is visible while mounted at its place.
enum class FolderKind { Plain = 0, Encrypted = 1 };

// The folders of a kind other than plain, by key. A list of an older build,
// which has no kind table, holds plain folders only.
std::map<int, FolderKind> ReadFolderKinds(db::Database& database);
FolderKind KindOf(db::Database& database, int key);

// Records the folder's kind; Plain takes its kind row out. The first kind
// written into a list of an older build makes the kind table.
void SetFolderKind(db::Database& database, int key, FolderKind kind);

// The writes kept all or none, inside the caller's transaction when one is
// open, else as one of their own.
void RunAsOneStep(db::Database& database, const std::function<void()>& writes);

// Takes the folder's kind row out, if the list has a kind table, inside the
// caller's transaction: for a folder row that goes.
void ForgetFolderKind(db::Database& database, int key);
void ForgetAllFolderKinds(db::Database& database);

// The kind rows whose folder row is missing.
void DropOrphanKinds(db::Database& database);

}  // namespace bv
