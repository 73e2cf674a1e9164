// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

struct sqlite3;

namespace bv::test {

class MountedDrive;

// Runs SQL straight on a database file (created when missing), outside the
// program's own layer, to build fixtures and read back what it wrote.
void RunSql(const QString& path, const char* sql);
QString QueryText(const QString& path, const char* sql);  // first column of the first row

// Another program using the file: a connection of its own inside a
// transaction until Release (or the end of the object).
class HeldTransaction {
public:
    ~HeldTransaction() { Release(); }
    HeldTransaction(const HeldTransaction&) = delete;
    HeldTransaction& operator=(const HeldTransaction&) = delete;
    void Release();

protected:
    HeldTransaction(const QString& path, bool write, const char* sql);

private:
    sqlite3* db_ = nullptr;
};

// A reader inside a read transaction, as a database browser or a backup tool
// holds one: it keeps its view of the file, and commits go on beside it.
class HeldRead : public HeldTransaction {
public:
    explicit HeldRead(const QString& path);
};

// A writer's reserved lock: nobody else can start writing meanwhile.
class HeldWrite : public HeldTransaction {
public:
    explicit HeldWrite(const QString& path);
};

// The folder of a database on a small drive of its own (a tmpfs), which the
// test can fill to the last block so that the next commit fails as on a full
// disk. The files of the folder are copied onto the drive; what is written
// there goes with it. Mounting needs root (or mount rights): without them
// Mounted() is false and the test skips.
class FillableDrive {
public:
    explicit FillableDrive(const QString& databasePath);
    ~FillableDrive();
    FillableDrive(const FillableDrive&) = delete;
    FillableDrive& operator=(const FillableDrive&) = delete;

    bool Mounted() const;
    // Takes every free block; false when something else could still be written.
    bool Fill();
    void Empty();  // gives the blocks back

private:
    QString folder_;
    std::unique_ptr<MountedDrive> drive_;
};

}  // namespace bv::test
