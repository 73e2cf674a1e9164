// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/backup.h"

#include <QCoreApplication>

#include "platform/database.h"
#include "platform/databasecopy.h"
#include "platform/error.h"
#include "platform/filesystem.h"
#include "store/location.h"
#include "store/statements.h"

namespace bv {
namespace {

constexpr int kErrNotAStore = kErrDatabase + 26;  // the engine's "not a database"

[[noreturn]] void Refuse(const QString& reason) {
    throw RuntimeError(kErrNotAStore, QCoreApplication::translate(
                                          "bv::Backup", "The file is not a Brackenvale backup: ") +
                                          reason);
}

QString StoredPassword(db::Database& database) {
    auto password =
        database.OpenRecordset(sql::MasterPassword(), db::dbOpenSnapshot, db::dbReadOnly);
    if (password->RecordCount() == 0)
        Refuse(QCoreApplication::translate("bv::Backup", "it holds no master password."));
    password->MoveFirst();
    return password->Field(QStringLiteral("VAL1")).toString();
}

}  // namespace

void CheckFolderStore(db::Database& database) {
    try {
        db::CheckDatabaseIntegrity(database);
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

void BackupFolderStore(const QString& destination) {
    db::WriteDatabaseCopy(DatabasePath(), destination);
}

void RestoreFolderStore(const QString& source, const QString& acceptedPassword) {
    const auto check = [&](db::Database& copy) {
        CheckFolderStore(copy);
        if (StoredPassword(copy) != acceptedPassword)
            throw RuntimeError(kErrNotAStore, QCoreApplication::translate(
                                                  "bv::Backup",
                                                  "The backup file changed after its password was "
                                                  "entered."));
    };
    db::ReplaceDatabaseContent(source, DatabasePath(), check);
}

}  // namespace bv
