// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the template database at build time: the schema script, and the
// REGB row 101 holding the stored form of the initial password, enciphered
// with the program's own cipher.
#include <sqlite3.h>
#include <QFile>
#include <cstdio>

#include "security/cipher.h"

namespace {

int Fail(sqlite3* db, const char* what) {
    std::fprintf(stderr, "make_template: %s: %s\n", what, db ? sqlite3_errmsg(db) : "");
    sqlite3_close(db);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCHEMA.sql OUTPUT\n", argv[0]);
        return 2;
    }
    QFile schema(QString::fromLocal8Bit(argv[1]));
    if (!schema.open(QIODevice::ReadOnly)) return Fail(nullptr, "cannot read the schema");
    std::remove(argv[2]);

    sqlite3* db = nullptr;
    if (sqlite3_open(argv[2], &db) != SQLITE_OK) return Fail(db, "open");
    if (sqlite3_exec(db, "pragma journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, schema.readAll().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return Fail(db, "schema");

    sqlite3_stmt* insert = nullptr;
    const QByteArray initial =
        bv::EncryptText(QStringLiteral("47251"), bv::CipherKind::Master).toUtf8();
    if (sqlite3_prepare_v2(db, "insert into REGB (ID1, VAL1) values (101, ?)", -1, &insert,
                           nullptr) != SQLITE_OK ||
        sqlite3_bind_text(insert, 1, initial.constData(), -1, SQLITE_TRANSIENT) != SQLITE_OK ||
        sqlite3_step(insert) != SQLITE_DONE) {
        sqlite3_finalize(insert);
        return Fail(db, "REGB row 101");
    }
    sqlite3_finalize(insert);
    return sqlite3_close(db) == SQLITE_OK ? 0 : 1;
}
