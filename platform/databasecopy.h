// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

#include "platform/database.h"

// Whole databases copied through the engine. While connections are open the
// latest commits may live in the write-ahead log only, and a byte copy taken
// beside a writer can catch a page half way through a commit; bytes copied
// over a file that connections hold open would be mixed with the log they
// keep. So copies go through the engine's online backup, which reads one
// consistent snapshot and writes as one transaction.
namespace bv::db {

// Refuses a damaged database (a truncated file, pages that do not hold
// together) with the engine's first complaint.
void CheckDatabaseIntegrity(Database& database);

// A consistent copy of the database at `source`, taken while other
// connections go on reading and writing it, as a self-contained file at
// `destination` (rollback journal, no log beside it). It is written under a
// temporary name beside the destination, flushed and renamed into place with
// mode 0600: the destination is either what it was or the whole copy.
void WriteDatabaseCopy(const QString& source, const QString& destination);

// Replaces everything in the database at `target` by the content of the
// database at `source`. The source (opened read-only) is first copied to a
// private snapshot beside the target, and `check` runs on that snapshot; when
// it throws, nothing of the target has been touched. The snapshot is then
// written into the target through the engine, as one transaction that the
// target's other connections see whole; the target keeps its write-ahead log.
// A missing target, or one that is no database at all, is replaced by the
// snapshot as a file.
void ReplaceDatabaseContent(const QString& source, const QString& target,
                            const std::function<void(Database&)>& check);

// Replaces everything in the database at `target` by a fresh copy of the
// database at `base` (a file the program trusts, such as its template) into
// which `fill` has written, reading from a private, read-only snapshot of
// `source`. Nothing of `source` reaches `target` but what `fill` copies: no
// table, trigger, view, index or setting of its own. When `fill` throws,
// nothing of the target has been touched.
void ReplaceDatabaseFrom(const QString& source, const QString& base, const QString& target,
                         const std::function<void(Database& snapshot, Database& fresh)>& fill);

}  // namespace bv::db
