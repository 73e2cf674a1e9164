// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "platform/error.h"

struct sqlite3;

// The database service: SQLite with a write-ahead log (the -wal and -shm files
// beside the database, private to the user like it), behind the small
// record-set vocabulary the logic is written in. While a connection is open
// the latest commits may live in the log only, so a byte copy of the file
// alone is not a backup. Failures throw RuntimeError with the engine's
// description.
namespace bv::db {

enum RecordsetType { dbOpenDynaset = 2, dbOpenSnapshot = 4 };
inline constexpr int dbReadOnly = 4;

// A commit that cannot keep what the transaction wrote because a connection
// holding part of it was closed first (the engine's "abort" code).
inline constexpr int kErrChangesLost = kErrDatabase + 4;

// How long a connection waits for another's lock before it fails as busy;
// applies to connections opened afterwards.
inline constexpr int kDefaultBusyTimeoutMs = 8000;
void SetBusyTimeout(int milliseconds);
int BusyTimeout();

// A connection that writes (and keeps the file in WAL mode), or one that only
// reads a file that is not the program's own and must be left as it is.
enum class OpenMode { ReadWrite, ReadOnly };

class Database;
class Recordset;

// A workspace groups connections under one transaction. A transaction covers
// the writes made through its connections: a connection joins it at its first
// write, so a connection that only reads never holds a lock that would block
// another connection's commit.
class Workspace {
public:
    static Workspace& Default();  // the engine's default workspace

    // `check` runs on the new connection once the file reads as a database
    // and before anything is written to it: what it throws leaves the file
    // exactly as it was.
    std::shared_ptr<Database> OpenDatabase(const QString& path, OpenMode mode = OpenMode::ReadWrite,
                                           const std::function<void(Database&)>& check = {});
    void BeginTrans();
    // Throws when the writes cannot all be kept: the engine refused a commit
    // (its number and description), or a connection that wrote was closed
    // before (kErrChangesLost). Either way no connection is left inside the
    // transaction, and the connections not yet committed are rolled back.
    void CommitTrans();
    // Never complains about writes a closed connection already dropped.
    void Rollback();
    // The default workspace stays usable after a close; nothing is dropped.
    void Close() {}

    bool InTransaction() const { return inTransaction_; }

private:
    friend class Database;
    // The connections that joined the transaction, each taken out of it.
    std::vector<std::shared_ptr<Database>> TakeJoined();

    bool inTransaction_ = false;
    bool lostWrites_ = false;  // a connection that joined was closed
    std::vector<std::weak_ptr<Database>> databases_;
};

class Database : public std::enable_shared_from_this<Database> {
public:
    Database(sqlite3* handle, Workspace* workspace, QString path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Statements as the logic writes them, Jet forms included ("delete * from").
    std::unique_ptr<Recordset> OpenRecordset(const QString& sql, int type = dbOpenDynaset,
                                             int options = 0);
    void Execute(const QString& sql);
    void Close();
    bool IsOpen() const { return handle_ != nullptr; }
    const QString& Path() const { return path_; }

private:
    friend class Recordset;
    friend class Workspace;
    sqlite3* Handle() const;
    void JoinTransactionForWrite();
    void Exec(const char* sql);
    // Ends whatever transaction the engine still has open on this connection.
    void RollbackOpenTransaction();

    sqlite3* handle_;
    Workspace* workspace_;
    QString path_;
    bool inTransaction_ = false;
};

// Rows are read whole when the set is opened (and again on Requery), so an
// open record set holds no lock on the file. A dynaset writes its edits back
// to the row it came from.
class Recordset {
public:
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    void MoveFirst() { position_ = 0; }
    void MoveNext();
    void MoveLast() { position_ = rows_.empty() ? 0 : RecordCount() - 1; }
    bool AtEOF() const { return position_ >= RecordCount(); }

    QVariant Field(const QString& name) const;
    QVariant Field(int position) const;
    int FieldCount() const { return static_cast<int>(names_.size()); }
    void SetField(const QString& name, const QVariant& value);
    void SetField(int position, const QVariant& value);

    void AddNew();
    void Edit();
    void Update();
    void Requery();
    void Close() { rows_.clear(); }

private:
    friend class Database;
    enum class EditMode { None, Editing, Adding };
    Recordset(std::shared_ptr<Database> db, QString sql, bool updatable);
    void Load();
    int IndexOf(const QString& name) const;
    const std::vector<QVariant>& CurrentRow() const;

    std::shared_ptr<Database> db_;
    QString sql_;    // as run, with the row identity in front for a dynaset
    QString table_;  // the table a dynaset writes to
    bool updatable_;
    QStringList names_;
    std::vector<qint64> rowids_;
    std::vector<std::vector<QVariant>> rows_;
    int position_ = 0;
    EditMode mode_ = EditMode::None;
    std::vector<QVariant> buffer_;
};

}  // namespace bv::db
