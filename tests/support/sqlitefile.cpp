#include "tests/support/sqlitefile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QFile>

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

// With a rollback journal the shared lock of a read stays until the end of
// the transaction around it.
HeldRead::HeldRead(const QString& path)
    : HeldTransaction(path, false, "begin; select count(*) from sqlite_master;") {}

HeldWrite::HeldWrite(const QString& path) : HeldTransaction(path, true, "begin immediate;") {}

}  // namespace bv::test
