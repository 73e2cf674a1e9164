// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/folderrow.h"

#include "platform/database.h"
#include "store/folderkind.h"
#include "store/statements.h"

namespace bv {

FolderRow FolderRowOf(const db::Recordset& rs) {
    FolderRow row;
    row.key = rs.Field(QStringLiteral("RKEY")).toInt();
    row.parentPath = rs.Field(QStringLiteral("OLDPATH")).toString();
    row.name = rs.Field(QStringLiteral("FNAME")).toString();
    // Only STATUS 1 means hidden; 0 and any other value read as not hidden.
    row.hidden = rs.Field(QStringLiteral("STATUS")).toInt() == 1;
    return row;
}

// Writes the four folder columns only. The encrypted flag is not stored here; it lives in the kind
// table through SetFolderKind.
void AddFolderRecord(db::Recordset& rs, const FolderRow& folder) {
    rs.AddNew();
    rs.SetField(QStringLiteral("RKEY"), folder.key);
    rs.SetField(QStringLiteral("FNAME"), folder.name);
    rs.SetField(QStringLiteral("OLDPATH"), folder.parentPath);
    rs.SetField(QStringLiteral("STATUS"), folder.hidden ? 1 : 0);
    rs.Update();
}

std::vector<FolderRow> ReadFolderRows(db::Database& database, const QString& sql) {
    auto rs = database.OpenRecordset(sql, db::dbOpenSnapshot, db::dbReadOnly);
    std::vector<FolderRow> rows;
    rows.reserve(size_t(rs->RecordCount()));
    for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) rows.push_back(FolderRowOf(*rs));
    // Releases the record set before the kinds are read, so two reads are never open at once.
    rs.reset();
    // Each row as the command will work on it: an encrypted folder is
    // mounted, not moved.
    const std::map<int, FolderKind> kinds = ReadFolderKinds(database);
    // With no kind table or no known kinds, every row keeps encrypted false.
    if (!kinds.empty())
        for (FolderRow& row : rows) row.encrypted = kinds.count(row.key) != 0;
    return rows;
}

std::vector<FolderRow> ReadAllFolders(db::Database& database) {
    return ReadFolderRows(database, sql::AllFolders());
}

// The folder row and its kind row go together. If removing the kind fails, the folder row comes
// back too.
void DeleteFolderRow(db::Database& database, int key) {
    RunAsOneStep(database, [&] {
        database.Execute(sql::DeleteFolder(key));
        ForgetFolderKind(database, key);
    });
}

void DeleteAllFolderRows(db::Database& database) {
    RunAsOneStep(database, [&] {
        database.Execute(sql::DeleteAllFolders());
        ForgetAllFolderKinds(database);
    });
}

}  // namespace bv
