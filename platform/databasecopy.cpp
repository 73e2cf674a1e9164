// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/databasecopy.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "platform/error.h"
#include "platform/filesystem.h"
#include "platform/sqlite_statement.h"

namespace bv::db {
namespace {

using detail::Fail;
using detail::Statement;

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// A connection of the copy's own, outside the workspace: it never takes part
// in the program's transactions.
class Connection {
public:
    Connection(const QString& path, int flags) {
        const bool readOnly = flags & SQLITE_OPEN_READONLY;
        const QByteArray name = readOnly ? detail::ReadOnlyName(path) : Native(path);
        const int rc = sqlite3_open_v2(name.constData(), &handle_,
                                       readOnly ? flags | SQLITE_OPEN_URI : flags, nullptr);
        if (rc != SQLITE_OK) {
            const QString text = handle_ ? QString::fromUtf8(sqlite3_errmsg(handle_))
                                         : QString::fromUtf8(sqlite3_errstr(rc));
            sqlite3_close_v2(handle_);
            throw RuntimeError(kErrDatabase + (rc & 0xff), text);
        }
        sqlite3_busy_timeout(handle_, BusyTimeout());
    }
    ~Connection() { sqlite3_close_v2(handle_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* Handle() const { return handle_; }
    QString Text(const char* sql) const {
        Statement stmt(handle_, QString::fromLatin1(sql));
        return stmt.Step() ? stmt.Value(0).toString() : QString();
    }

private:
    sqlite3* handle_ = nullptr;
};

// The pages of `from` into `to` in one step, so that the copy is one snapshot
// of the source and one transaction on the destination. The destination waits
// for its lock through its busy timeout; the engine does not wait for the
// source, so that wait is done here.
void CopyPages(const Connection& from, const Connection& to) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        sqlite3_backup* backup = sqlite3_backup_init(to.Handle(), "main", from.Handle(), "main");
        if (!backup) Fail(to.Handle(), sqlite3_errcode(to.Handle()));
        const int step = sqlite3_backup_step(backup, -1);
        const int finish = sqlite3_backup_finish(backup);
        if (step == SQLITE_DONE && finish == SQLITE_OK) return;
        const bool busy = step == SQLITE_BUSY || step == SQLITE_LOCKED;
        // The destination carries the error of a failed backup; a wait for a
        // lock leaves no error behind, so it is named here.
        if (finish != SQLITE_OK) Fail(to.Handle(), finish);
        if (!busy || waited.elapsed() >= BusyTimeout())
            throw RuntimeError(kErrDatabase + (step & 0xff),
                               QString::fromUtf8(sqlite3_errstr(step)));
        sqlite3_sleep(20);
    }
}

void Flush(const QString& path, int flags = O_RDONLY) {
    const int fd = ::open(Native(path).constData(), flags | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) ThrowSystemError(errno);
    const int rc = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    if (rc != 0) ThrowSystemError(err);
}

// The rename into place survives a crash only once the folder is flushed.
void FlushFolderOf(const QString& path) {
    try {
        Flush(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
    } catch (const RuntimeError&) {
        // Some file systems cannot flush a folder; the file itself is safe.
    }
}

void RemoveWithJournals(const QString& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        ::unlink((Native(path) + suffix).constData());
}

// An empty file of our own beside `path` (mode 0600), removed with whatever
// the engine left beside it unless Keep is called.
class TemporaryBeside {
public:
    explicit TemporaryBeside(const QString& path) {
        QByteArray name = Native(QFileInfo(path).absolutePath() + QStringLiteral("/.") +
                                 QFileInfo(path).fileName() + QStringLiteral(".XXXXXX"));
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) ThrowSystemError(errno);
        ::close(fd);
        path_ = QFile::decodeName(name);
    }
    ~TemporaryBeside() {
        if (!kept_) RemoveWithJournals(path_);
    }
    TemporaryBeside(const TemporaryBeside&) = delete;
    TemporaryBeside& operator=(const TemporaryBeside&) = delete;

    const QString& Path() const { return path_; }
    void Keep() { kept_ = true; }

private:
    QString path_;
    bool kept_ = false;
};

void Rename(const QString& from, const QString& to, unsigned flags) {
    if (::renameat2(AT_FDCWD, Native(from).constData(), AT_FDCWD, Native(to).constData(), flags) !=
        0)
        ThrowSystemError(errno);
}

// A consistent copy of `source` in the empty file `copy`, left with a rollback
// journal: the pages copied from a database in WAL mode say so, and a file
// that says so wants a log beside it wherever it goes.
void Snapshot(const QString& source, int sourceFlags, const QString& copy) {
    {
        const Connection from(source, sourceFlags);
        // Tells a file that is no database from one before any page is copied.
        from.Text("select count(*) from sqlite_master");
        const Connection to(copy, SQLITE_OPEN_READWRITE);
        CopyPages(from, to);
    }
    const Connection again(copy, SQLITE_OPEN_READWRITE);
    if (again.Text("pragma journal_mode=DELETE")
            .compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
        throw RuntimeError(kErrDatabase + SQLITE_ERROR,
                           QCoreApplication::translate(
                               "bv::Errors", "The copy could not leave its write-ahead log."));
}

// Whether the engine can read the file at all as a database.
bool ReadsAsDatabase(const Connection& connection) {
    try {
        connection.Text("select count(*) from sqlite_master");
        return true;
    } catch (const RuntimeError& e) {
        const int code = e.Number() - kErrDatabase;
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) return false;
        throw;
    }
}

// Puts the snapshot in the target's place as a file. A log or journal left
// beside the old file would otherwise be played into the new one.
void ReplaceFile(TemporaryBeside& snapshot, const QString& target, unsigned flags) {
    Flush(snapshot.Path());
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        ::unlink((Native(target) + suffix).constData());
    Rename(snapshot.Path(), target, flags);
    snapshot.Keep();
    FlushFolderOf(target);
    // Opening for writing turns the file to WAL mode like every other store;
    // should that fail here, the next connection to open it does it.
    try {
        Workspace::Default().OpenDatabase(target)->Close();
    } catch (const RuntimeError&) {
    }
}

}  // namespace

void CheckDatabaseIntegrity(Database& database) {
    auto rs =
        database.OpenRecordset(QStringLiteral("pragma quick_check"), dbOpenSnapshot, dbReadOnly);
    rs->MoveFirst();
    const QString verdict = rs->AtEOF() ? QString() : rs->Field(0).toString();
    if (verdict != QLatin1String("ok"))
        throw RuntimeError(
            kErrDatabase + SQLITE_CORRUPT,
            QCoreApplication::translate("bv::Errors", "The database file is damaged: %1")
                .arg(verdict));
}

void WriteDatabaseCopy(const QString& source, const QString& destination) {
    TemporaryBeside copy(destination);
    // The program's own store: closing as its last connection puts the log
    // back into the file and removes it, as every connection of the program does.
    Snapshot(source, SQLITE_OPEN_READWRITE, copy.Path());
    Flush(copy.Path());
    Rename(copy.Path(), destination, 0);
    copy.Keep();
    FlushFolderOf(destination);
}

void ReplaceDatabaseContent(const QString& source, const QString& target,
                            const std::function<void(Database&)>& check) {
    TemporaryBeside snapshot(target);
    Snapshot(source, SQLITE_OPEN_READONLY, snapshot.Path());
    {
        auto checked = Workspace::Default().OpenDatabase(snapshot.Path(), OpenMode::ReadOnly);
        if (check) check(*checked);
        checked->Close();
    }
    if (!fs::FileExists(target)) return ReplaceFile(snapshot, target, RENAME_NOREPLACE);

    const Connection to(target, SQLITE_OPEN_READWRITE);
    // Nothing can be open on a file the engine cannot read; it is what a
    // restore is for.
    if (!ReadsAsDatabase(to)) return ReplaceFile(snapshot, target, 0);
    to.Text("pragma journal_mode=WAL");
    // A database in WAL mode only takes pages of its own size.
    const QString pageSize = to.Text("pragma page_size");
    {
        const Connection resize(snapshot.Path(), SQLITE_OPEN_READWRITE);
        if (resize.Text("pragma page_size") != pageSize) {
            resize.Text(
                QStringLiteral("pragma page_size=%1").arg(pageSize.toInt()).toLatin1().constData());
            resize.Text("vacuum");
        }
    }
    const Connection from(snapshot.Path(), SQLITE_OPEN_READONLY);
    CopyPages(from, to);
}

void ReplaceDatabaseFrom(const QString& source, const QString& base, const QString& target,
                         const std::function<void(Database& snapshot, Database& fresh)>& fill) {
    TemporaryBeside snapshot(target);
    Snapshot(source, SQLITE_OPEN_READONLY, snapshot.Path());
    TemporaryBeside fresh(target);
    Snapshot(base, SQLITE_OPEN_READONLY, fresh.Path());
    {
        auto from = Workspace::Default().OpenDatabase(snapshot.Path(), OpenMode::ReadOnly);
        auto to = Workspace::Default().OpenDatabase(fresh.Path());
        try {
            fill(*from, *to);
        } catch (...) {
            to->Close();
            from->Close();
            throw;
        }
        to->Close();
        from->Close();
    }
    ReplaceDatabaseContent(fresh.Path(), target, nullptr);
}

}  // namespace bv::db
