#pragma once

#include <QString>

namespace bv::test {

// Runs SQL straight on a database file (created when missing), outside the
// program's own layer, to build fixtures and read back what it wrote.
void RunSql(const QString& path, const char* sql);
QString QueryText(const QString& path, const char* sql);  // first column of the first row

}  // namespace bv::test
