// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/sqlitefile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <vector>

#include "tests/support/drive.h"

namespace bv::test {

void RunSql(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << "RunSql: " << (error ? error : "?") << " in " << sql;
        sqlite3_free(error);
    }
    sqlite3_close(db);
}

QString QueryText(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    QString result;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

HeldTransaction::HeldTransaction(const QString& path, bool write, const char* sql) {
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                    write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr);
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << "holding " << sql << ": " << (error ? error : "?");
        sqlite3_free(error);
    }
}

void HeldTransaction::Release() {
    if (!db_) return;
    sqlite3_exec(db_, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

// The read inside the transaction takes the reader's lock (a shared lock on
// the file under a rollback journal, a read mark in the log under WAL), which
// stays until the end of the transaction.
HeldRead::HeldRead(const QString& path)
    : HeldTransaction(path, false, "begin; select count(*) from sqlite_master;") {}

HeldWrite::HeldWrite(const QString& path) : HeldTransaction(path, true, "begin immediate;") {}

FillableDrive::FillableDrive(const QString& databasePath)
    : folder_(QFileInfo(databasePath).absolutePath()) {
    struct Saved {
        QString name;
        QByteArray content;
        QFileDevice::Permissions permissions;
    };
    std::vector<Saved> files;
    for (const QFileInfo& info : QDir(folder_).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile f(info.absoluteFilePath());
        if (f.open(QIODevice::ReadOnly))
            files.push_back({info.fileName(), f.readAll(), f.permissions()});
    }
    // Room for a database of a few rows, its log and the log's index.
    drive_ = std::make_unique<MountedDrive>(folder_, "size=1m,mode=0700");
    if (!drive_->Mounted()) return;
    for (const Saved& saved : files) {
        QFile f(folder_ + QLatin1Char('/') + saved.name);
        if (!f.open(QIODevice::WriteOnly) || f.write(saved.content) != saved.content.size())
            ADD_FAILURE() << "cannot copy " << saved.name.toStdString() << " onto the drive";
        f.setPermissions(saved.permissions);
    }
}

FillableDrive::~FillableDrive() = default;

bool FillableDrive::Mounted() const {
    return drive_ && drive_->Mounted();
}

bool FillableDrive::Fill() {
    const int fd = ::open(QFile::encodeName(folder_ + QStringLiteral("/filler")).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // Big writes first, then single bytes for the last partly used block.
    static const char zeros[65536] = {};
    int err = 0;
    for (const size_t size : {sizeof zeros, size_t(4096), size_t(1)}) {
        while (::write(fd, zeros, size) > 0) {
        }
        err = errno;
    }
    ::close(fd);
    return err == ENOSPC;
}

void FillableDrive::Empty() {
    QFile::remove(folder_ + QStringLiteral("/filler"));
}

}  // namespace bv::test
