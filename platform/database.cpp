// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <optional>

#include "platform/error.h"
#include "platform/sqlite_statement.h"

namespace bv::db {
namespace {

using detail::Fail;
using detail::FailText;
using detail::Statement;

// A main window and a hide dialog may share the file.
int busyTimeoutMs = kDefaultBusyTimeoutMs;

// Jet's "delete * from" is SQL's "delete from".
QString ToSqlite(const QString& sql) {
    static const QRegularExpression jetDelete(QStringLiteral("^\\s*delete\\s+\\*\\s+from\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString out = sql;
    out.replace(jetDelete, QStringLiteral("delete from"));
    return out;
}

// The engine gives the log and its index the database's own mode, and the
// program's database is private to the user (0600). A file opened with a
// wider mode must not spread its rows into a log others can read either.
void KeepLogPrivate(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    for (const char* suffix : {"-wal", "-shm"}) ::chmod((native + suffix).constData(), 0600);
}

}  // namespace

void SetBusyTimeout(int milliseconds) {
    busyTimeoutMs = milliseconds;
}

int BusyTimeout() {
    return busyTimeoutMs;
}

// ---- Workspace ----

Workspace& Workspace::Default() {
    static Workspace workspace;
    return workspace;
}

std::shared_ptr<Database> Workspace::OpenDatabase(const QString& path, OpenMode mode,
                                                  const std::function<void(Database&)>& check) {
    sqlite3* handle = nullptr;
    const bool readOnly = mode == OpenMode::ReadOnly;
    const int rc = readOnly ? sqlite3_open_v2(detail::ReadOnlyName(path).constData(), &handle,
                                              SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                            : sqlite3_open_v2(QFile::encodeName(path).constData(), &handle,
                                              SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString text = handle ? QString::fromUtf8(sqlite3_errmsg(handle))
                                    : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(handle);
        throw RuntimeError(kErrDatabase + (rc & 0xff), text);
    }
    auto db = std::make_shared<Database>(handle, this, path);
    sqlite3_busy_timeout(handle, busyTimeoutMs);
    // Reading the schema tells a database from any other file before anything
    // is written.
    db->Exec("select count(*) from sqlite_master");
    if (check) check(*db);
    // A file opened only to be read keeps its journal mode and gets no log.
    if (!readOnly) {
        // A write-ahead log, so that a reader holding the file never blocks
        // the commit that records a move. With NORMAL a commit only appends
        // to the log and does not wait for the disk (the log is flushed when
        // it is copied into the file), so a walk's one statement per folder
        // costs no flush: with FULL each would wait, and far longer while
        // another program fills the disk. A power cut may then lose the last
        // commits, never the file; the holding folders' names journal, flushed
        // before any folder moves in, and the repair at load put such a row
        // right from the disk.
        db->Exec("pragma journal_mode=WAL");
        db->Exec("pragma synchronous=NORMAL");
        // The log and its index exist from the first read in WAL mode on.
        db->Exec("select count(*) from sqlite_master");
        KeepLogPrivate(path);
    }
    std::erase_if(databases_, [](const std::weak_ptr<Database>& d) { return d.expired(); });
    databases_.push_back(db);
    return db;
}

void Workspace::BeginTrans() {
    inTransaction_ = true;
}

std::vector<std::shared_ptr<Database>> Workspace::TakeJoined() {
    inTransaction_ = false;
    lostWrites_ = false;
    std::vector<std::shared_ptr<Database>> joined;
    for (const auto& weak : databases_) {
        auto db = weak.lock();
        if (!db || !db->inTransaction_) continue;
        db->inTransaction_ = false;
        if (db->IsOpen()) joined.push_back(std::move(db));
    }
    return joined;
}

void Workspace::CommitTrans() {
    const bool lost = lostWrites_;
    std::optional<RuntimeError> failure;
    if (lost)
        failure.emplace(
            kErrChangesLost,
            QCoreApplication::translate("bv::Errors",
                                        "The changes were lost: the connection closed before they "
                                        "were committed."));
    for (const auto& db : TakeJoined()) {
        if (!failure) {
            try {
                db->Exec("commit");
                continue;
            } catch (const RuntimeError& e) {
                // The engine keeps a refused commit's transaction open, and
                // every later write on the connection would go into it.
                failure = e;
            }
        }
        try {
            db->RollbackOpenTransaction();
        } catch (const RuntimeError&) {
            // The first failure is the one to report.
        }
    }
    if (failure) throw *failure;
}

void Workspace::Rollback() {
    std::optional<RuntimeError> failure;
    for (const auto& db : TakeJoined()) {
        try {
            db->RollbackOpenTransaction();
        } catch (const RuntimeError& e) {
            if (!failure) failure = e;
        }
    }
    if (failure) throw *failure;
}

// ---- Database ----

Database::Database(sqlite3* handle, Workspace* workspace, QString path)
    : handle_(handle), workspace_(workspace), path_(std::move(path)) {}

Database::~Database() {
    Close();
}

void Database::Close() {
    // Closing a connection in the middle of a transaction rolls its writes
    // back; the workspace must not report them committed.
    if (handle_ && inTransaction_) workspace_->lostWrites_ = true;
    if (handle_) sqlite3_close_v2(handle_);
    handle_ = nullptr;
    inTransaction_ = false;
}

sqlite3* Database::Handle() const {
    if (!handle_)
        FailText(kErrDatabase + 21,
                 QT_TRANSLATE_NOOP("bv::Errors", "Object invalid or no longer set."));
    return handle_;
}

void Database::Exec(const char* sql) {
    Statement stmt(Handle(), QString::fromLatin1(sql));
    while (stmt.Step()) {
    }
}

void Database::RollbackOpenTransaction() {
    // Some failures (a full disk, for one) have already rolled it back.
    if (handle_ && !sqlite3_get_autocommit(handle_)) Exec("rollback");
}

void Database::JoinTransactionForWrite() {
    if (!workspace_->InTransaction() || inTransaction_) return;
    Exec("begin immediate");
    inTransaction_ = true;
}

void Database::Execute(const QString& sql) {
    JoinTransactionForWrite();
    Statement stmt(Handle(), ToSqlite(sql));
    while (stmt.Step()) {
    }
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& sql, int type, int options) {
    const bool updatable = type == dbOpenDynaset && !(options & dbReadOnly);
    std::unique_ptr<Recordset> rs(new Recordset(shared_from_this(), sql, updatable));
    rs->Load();
    return rs;
}

}  // namespace bv::db
