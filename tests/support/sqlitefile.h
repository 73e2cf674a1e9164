#pragma once

#include <QString>

struct sqlite3;

namespace bv::test {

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

// A reader's shared lock: nobody can commit meanwhile.
class HeldRead : public HeldTransaction {
public:
    explicit HeldRead(const QString& path);
};

// A writer's reserved lock: nobody else can start writing meanwhile.
class HeldWrite : public HeldTransaction {
public:
    explicit HeldWrite(const QString& path);
};

}  // namespace bv::test
