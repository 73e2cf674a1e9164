// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/folderkind.h"

#include <QVariant>
#include <optional>

#include "platform/database.h"
#include "store/statements.h"

namespace bv {
namespace {

// Counts the kind tables. A list from an older build has none, so each reader and writer below
// checks this first and only then runs a statement on TBKIND.
bool HasKindTable(db::Database& database) {
    auto rs = database.OpenRecordset(sql::KindTableCount(), db::dbOpenSnapshot, db::dbReadOnly);
    return rs->Field(QStringLiteral("TABLES")).toInt() > 0;
}

// Only the kinds this build knows; a value it does not know names no kind it
// could act on, so the folder is left as a plain one.
std::optional<FolderKind> KnownKind(const QVariant& value) {
    // Only a value that converts to the integer 1 yields a kind. A null, a text, a stored 0 or an
    // unknown 2 all give none, so that folder counts as plain.
    bool ok = false;
    const int kind = value.toInt(&ok);
    if (ok && kind == int(FolderKind::Encrypted)) return FolderKind::Encrypted;
    return std::nullopt;
}

}  // namespace

// Maps RKEY to kind. Rows with a kind this build does not know are left out, so a key missing from
// the map means plain. If a key has two rows, emplace keeps the first.
std::map<int, FolderKind> ReadFolderKinds(db::Database& database) {
    std::map<int, FolderKind> kinds;
    if (!HasKindTable(database)) return kinds;
    auto rs = database.OpenRecordset(sql::FolderKinds(), db::dbOpenSnapshot, db::dbReadOnly);
    for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext())
        if (const auto kind = KnownKind(rs->Field(QStringLiteral("KIND"))))
            kinds.emplace(rs->Field(QStringLiteral("RKEY")).toInt(), *kind);
    return kinds;
}

// Takes the first row for the key whose kind is known. No table, no row or only unknown values all
// give Plain.
FolderKind KindOf(db::Database& database, int key) {
    if (!HasKindTable(database)) return FolderKind::Plain;
    auto rs = database.OpenRecordset(sql::KindOfFolder(key), db::dbOpenSnapshot, db::dbReadOnly);
    for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext())
        if (const auto kind = KnownKind(rs->Field(QStringLiteral("KIND")))) return *kind;
    return FolderKind::Plain;
}

// Plain writes nothing and only removes the row. Any other kind first makes the table where the
// list lacks it, then deletes and re-adds the key's row, so each key keeps one row. The delete and
// the add are done as one step, so a failed add does not lose the old row.
void SetFolderKind(db::Database& database, int key, FolderKind kind) {
    if (kind == FolderKind::Plain) return ForgetFolderKind(database, key);
    RunAsOneStep(database, [&] {
        database.Execute(sql::KindTable());
        database.Execute(sql::DeleteFolderKind(key));
        database.Execute(sql::SetFolderKind(key, int(kind)));
    });
}

// If any exception comes from the writes, the database goes back to the start of the step and the
// step is ended before the exception is rethrown. The caller's open transaction therefore survives
// without the partial writes.
void RunAsOneStep(db::Database& database, const std::function<void()>& writes) {
    const QString step = QStringLiteral("folder_step");
    database.Execute(sql::BeginStep(step));
    try {
        writes();
    } catch (...) {
        database.Execute(sql::UndoStep(step));
        database.Execute(sql::EndStep(step));
        throw;
    }
    database.Execute(sql::EndStep(step));
}

// Does nothing when the list has no kind table, so a list from an older build is never given one
// here.
void ForgetFolderKind(db::Database& database, int key) {
    if (HasKindTable(database)) database.Execute(sql::DeleteFolderKind(key));
}

void ForgetAllFolderKinds(db::Database& database) {
    if (HasKindTable(database)) database.Execute(sql::DeleteAllFolderKinds());
}

// Used after restored rows are copied in, so a kind row whose folder row did not come over stays
// out.
void DropOrphanKinds(db::Database& database) {
    if (HasKindTable(database)) database.Execute(sql::DeleteOrphanKinds());
}

}  // namespace bv
