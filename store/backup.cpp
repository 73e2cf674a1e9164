// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/backup.h"

#include <QCoreApplication>
#include <QStringList>
#include <utility>
#include <vector>

#include "platform/database.h"
#include "platform/databasecopy.h"
#include "platform/error.h"
#include "platform/filesystem.h"
#include "store/folderkind.h"
#include "store/location.h"
#include "store/statements.h"

namespace bv {
namespace {

constexpr int kErrNotAStore = kErrDatabase + 26;  // the engine's "not a database"

[[noreturn]] void Refuse(const QString& reason) {
    throw RuntimeError(kErrNotAStore, QCoreApplication::translate(
                                          "bv::Backup", "The file is not a Brackenvale backup: %1")
                                          .arg(reason));
}

QString StoredPassword(db::Database& database) {
    auto password =
        database.OpenRecordset(sql::MasterPassword(), db::dbOpenSnapshot, db::dbReadOnly);
    if (password->RecordCount() == 0)
        Refuse(QCoreApplication::translate("bv::Backup", "it holds no master password."));
    password->MoveFirst();
    return password->Field(QStringLiteral("VAL1")).toString();
}

// The tables and columns the program knows, as its template makes them. A
// backup of an older build has no TBKIND: its folders are all plain.
const std::vector<std::pair<QString, QStringList>>& KnownTables() {
    static const std::vector<std::pair<QString, QStringList>> tables = {
        {QStringLiteral("TBMAIN"), {"RKEY", "FNAME", "OLDPATH", "STATUS"}},
        {QStringLiteral("REGB"), {"ID1", "VAL1"}},
        {QStringLiteral("PSWB"), {"RKEY", "PTITTLE", "PUSER", "PSW", "PNOTE", "PLINK"}},
        {QStringLiteral("TBKIND"), {"RKEY", "KIND"}},
    };
    return tables;
}

const QStringList* KnownColumns(const QString& table) {
    for (const auto& [name, columns] : KnownTables())
        if (name.compare(table, Qt::CaseInsensitive) == 0) return &columns;
    return nullptr;
}

QStringList ColumnsOf(db::Database& database, const QString& table) {
    QStringList columns;
    auto rs = database.OpenRecordset(sql::ColumnsOf(table), db::dbOpenSnapshot, db::dbReadOnly);
    for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext())
        columns << rs->Field(QStringLiteral("name")).toString();
    return columns;
}

// Nothing beyond the template's tables and columns: a trigger, a view, an
// index or a table of the file's own would act on the list once restored.
void CheckSchema(db::Database& database) {
    auto entries = database.OpenRecordset(sql::SchemaEntries(), db::dbOpenSnapshot, db::dbReadOnly);
    for (entries->MoveFirst(); !entries->AtEOF(); entries->MoveNext()) {
        const QString type = entries->Field(QStringLiteral("type")).toString();
        const QString name = entries->Field(QStringLiteral("name")).toString();
        const QStringList* known = KnownColumns(name);
        if (type != QLatin1String("table") || !known)
            Refuse(QCoreApplication::translate("bv::Backup", "it holds a %1 of its own, \"%2\".")
                       .arg(type, name));
        for (const QString& column : ColumnsOf(database, name))
            if (!known->contains(column, Qt::CaseInsensitive))
                Refuse(QCoreApplication::translate("bv::Backup",
                                                   "its table %1 has a column of its own, \"%2\".")
                           .arg(name, column));
    }
}

// The rows of the known columns of the backup, into the fresh list in one
// transaction; a kind row of no folder row stays out.
void CopyRows(db::Database& backup, db::Database& fresh) {
    fresh.Execute(QStringLiteral("begin"));
    // A template of an older build beside the program has no kind table.
    fresh.Execute(sql::KindTable());
    for (const auto& [table, known] : KnownTables()) {
        fresh.Execute(sql::DeleteRowsOf(table));
        QStringList columns;
        for (const QString& column : ColumnsOf(backup, table))
            if (known.contains(column, Qt::CaseInsensitive)) columns << column;
        if (columns.isEmpty()) continue;
        auto rows =
            backup.OpenRecordset(sql::RowsOf(table, columns), db::dbOpenSnapshot, db::dbReadOnly);
        auto out = fresh.OpenRecordset(sql::NoRowsOf(table, columns));
        for (rows->MoveFirst(); !rows->AtEOF(); rows->MoveNext()) {
            out->AddNew();
            for (int i = 0; i < columns.size(); ++i) out->SetField(columns[i], rows->Field(i));
            out->Update();
        }
    }
    DropOrphanKinds(fresh);
    fresh.Execute(QStringLiteral("commit"));
}

}  // namespace

void CheckFolderStore(db::Database& database) {
    try {
        db::CheckDatabaseIntegrity(database);
        CheckSchema(database);
        database.OpenRecordset(sql::FolderColumns(), db::dbOpenSnapshot, db::dbReadOnly);
        StoredPassword(database);
    } catch (const RuntimeError& e) {
        if (e.Number() == kErrNotAStore) throw;
        Refuse(e.Description());
    }
}

void CheckFolderStoreFile(const QString& path) {
    // A pipe or a device would never give the engine a database, and opening
    // one could wait for ever.
    if (!fs::FileExists(path))
        Refuse(QCoreApplication::translate("bv::Backup", "it is not a regular file."));
    std::shared_ptr<db::Database> database;
    try {
        database = db::Workspace::Default().OpenDatabase(path, db::OpenMode::ReadOnly);
    } catch (const RuntimeError& e) {
        Refuse(e.Description());
    }
    CheckFolderStore(*database);
    database->Close();
}

void BackupFolderStore(const StoreLocation& location, const QString& destination) {
    db::WriteDatabaseCopy(location.Database(), destination);
}

void RestoreFolderStore(const StoreLocation& location, const QString& source,
                        const QString& acceptedPassword) {
    const auto check = [&](db::Database& copy) {
        CheckFolderStore(copy);
        if (StoredPassword(copy) != acceptedPassword)
            throw RuntimeError(kErrNotAStore, QCoreApplication::translate(
                                                  "bv::Backup",
                                                  "The backup file changed after its password was "
                                                  "entered."));
    };
    // Data only: the backup's rows go into a fresh copy of the template, and
    // that copy replaces the list.
    db::ReplaceDatabaseFrom(source, location.TemplateSource(), location.Database(),
                            [&](db::Database& backup, db::Database& fresh) {
                                check(backup);
                                CopyRows(backup, fresh);
                            });
}

}  // namespace bv
