// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few pieces of SQLite that the connection and the record set share.
#include <sqlite3.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QVariant>

#include "platform/error.h"

namespace bv::db::detail {

[[noreturn]] inline void Fail(sqlite3* handle, int code) {
    const QString text = handle ? QString::fromUtf8(sqlite3_errmsg(handle))
                                : QString::fromUtf8(sqlite3_errstr(code));
    throw RuntimeError(kErrDatabase + (code & 0xff), text);
}

[[noreturn]] inline void FailText(int number, const char* text) {
    throw RuntimeError(number, QCoreApplication::translate("bv::Errors", text));
}

// How a file that is only to be read is opened, with SQLITE_OPEN_READONLY |
// SQLITE_OPEN_URI. With no log and no journal beside it nothing is pending
// for it, and it is read as it lies: a reader of a file in WAL mode would
// otherwise leave a log and its index beside someone's backup file.
inline QByteArray ReadOnlyName(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const auto beside = [&](const char* suffix) {
        return ::access((native + suffix).constData(), F_OK) == 0;
    };
    QByteArray uri = "file:" + native.toPercentEncoding("/") + "?mode=ro";
    if (!beside("-wal") && !beside("-journal")) uri += "&immutable=1";
    return uri;
}

class Statement {
public:
    Statement(sqlite3* handle, const QString& sql) : handle_(handle) {
        const QByteArray text = sql.toUtf8();
        const int rc =
            sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &stmt_, nullptr);
        if (rc != SQLITE_OK) Fail(handle, rc);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, const QVariant& value) {
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite3_bind_null(stmt_, index);
        } else if (value.typeId() == QMetaType::QString) {
            const QByteArray utf8 = value.toString().toUtf8();
            rc = sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()),
                                   SQLITE_TRANSIENT);
        } else if (value.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(stmt_, index, value.toDouble());
        } else if (value.typeId() == QMetaType::QByteArray) {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob(stmt_, index, bytes.constData(), int(bytes.size()),
                                   SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
        }
        if (rc != SQLITE_OK) Fail(handle_, rc);
    }

    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        Fail(handle_, rc);
    }

    int Columns() const { return sqlite3_column_count(stmt_); }
    QString Name(int i) const { return QString::fromUtf8(sqlite3_column_name(stmt_, i)); }

    QVariant Value(int i) const {
        switch (sqlite3_column_type(stmt_, i)) {
            case SQLITE_INTEGER:
                return QVariant(qlonglong(sqlite3_column_int64(stmt_, i)));
            case SQLITE_FLOAT:
                return QVariant(sqlite3_column_double(stmt_, i));
            case SQLITE_TEXT:
                return QVariant(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i)),
                                      sqlite3_column_bytes(stmt_, i)));
            case SQLITE_BLOB:
                return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, i)),
                                           sqlite3_column_bytes(stmt_, i)));
            default:
                return QVariant();
        }
    }

private:
    sqlite3* handle_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace bv::db::detail
