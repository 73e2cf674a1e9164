// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/folderdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "platform/error.h"
#include "platform/events.h"
#include "platform/filesystem.h"
#include "platform/handlernumbers.h"
#include "platform/texts.h"
#include "store/location.h"
#include "store/statements.h"

namespace bv {
namespace {

// TBMAIN, REGB, PSWB; lists made since folders have kinds hold TBKIND too.
constexpr int kListTables = 3;
constexpr int kErrNotAList = kErrDatabase + 26;  // as the engine's "not a database"

}  // namespace

std::shared_ptr<db::Database> OpenFolderList(const StoreLocation& location,
                                             db::Workspace& workspace) {
    const QString path = location.Database();
    try {
        // An empty file reads as a database without tables, and another
        // program's file as one without ours: neither is a list, and neither
        // is written to (not even turned to the list's journal mode).
        return workspace.OpenDatabase(path, db::OpenMode::ReadWrite, [](db::Database& database) {
            auto tables = database.OpenRecordset(sql::ListTablesWithKinds(), db::dbOpenSnapshot,
                                                 db::dbReadOnly);
            const int kinds = tables->Field(QStringLiteral("KINDS")).toInt();
            if (tables->Field(QStringLiteral("TABLES")).toInt() != kListTables + kinds)
                throw RuntimeError(kErrNotAList,
                                   QCoreApplication::translate(
                                       "bv::FolderStore",
                                       "The file is empty, or it is not a private folders list."));
        });
    } catch (const RuntimeError& e) {
        throw RuntimeError(
            e.Number(),
            QCoreApplication::translate("bv::FolderStore",
                                        "The private folders list cannot be read:") +
                CrLf + CrLf + QStringLiteral("      ") + path + CrLf + CrLf +
                QCoreApplication::translate("bv::FolderStore", "What is wrong: %1")
                    .arg(e.Description()) +
                CrLf + CrLf +
                QCoreApplication::translate(
                    "bv::FolderStore",
                    "The file is left as it is. Move it to another folder and start Brackenvale "
                    "again to begin a new list; then bring back your list with File | Restore "
                    "from a backup, or your hidden folders with Operate | Resume All Hidden "
                    "Folders."));
    }
}

std::optional<HandlerFailure> OpenFolderDatabase(DatabaseSlot& slot, const StoreLocation& location,
                                                 db::Workspace& workspace) {
    const QString path = location.Database();
    if (!fs::FileExists(path)) return std::nullopt;
    try {
        CloseFolderDatabase(slot);
        DoEvents(1);
        workspace.Close();
        slot = OpenFolderList(location, workspace);
    } catch (const std::exception& e) {
        return FailureOf(e, handler::kOpenFolderDatabase);
    }
    return std::nullopt;
}

void CloseFolderDatabase(DatabaseSlot& slot) {
    if (slot) slot->Close();
}

int NextFolderKey(db::Database& database) {
    // The engine finds the highest key on its own; reading the rows in key
    // order would cost the whole table on every add.
    auto rs = database.OpenRecordset(sql::HighestFolderKey(), db::dbOpenSnapshot, db::dbReadOnly);
    const QVariant highest =
        rs->RecordCount() == 0 ? QVariant() : rs->Field(QStringLiteral("RKEY"));
    return highest.isNull() ? 1 : highest.toInt() + 1;
}

QString StoredMasterPassword(const StoreLocation& location) {
    const QString path = location.Database();
    if (!fs::FileExists(path)) return QString();
    try {
        auto database = db::Workspace::Default().OpenDatabase(path);
        auto rs = database->OpenRecordset(sql::MasterPassword(), db::dbOpenDynaset, db::dbReadOnly);
        return rs->RecordCount() == 0 ? QString() : rs->Field(QStringLiteral("VAL1")).toString();
    } catch (const RuntimeError&) {
        return QString();
    }
}

void ProvisionFolderStore(const StoreLocation& location) {
    const QString database = location.Database();
    if (fs::FileExists(database)) return;

    const QString dataFolder = location.DataFolder();
    if (!fs::FolderExists(dataFolder)) {
        // A fresh home often has no Documents folder yet; the data folder
        // needs one to live in.
        const QString& documents = location.documents;
        if (!documents.isEmpty() && !fs::FolderExists(documents)) QDir().mkpath(documents);
        fs::CreateFolder(dataFolder, fs::FolderMode::PrivateToUser);
        DoEvents(1);
        fs::MarkHidden(dataFolder);
        DoEvents(1);
    }
    // A log (or journal) left behind by a database that is gone would be
    // played into the new copy. The template itself keeps a rollback journal
    // and has no log: the copy is taken before any connection opens it, and
    // the first connection turns it to WAL.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(database + QLatin1String(suffix));
    fs::CopyFile(location.TemplateSource(), database, false);
    DoEvents(1);
}

}  // namespace bv
