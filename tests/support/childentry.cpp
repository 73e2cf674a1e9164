#include "tests/support/childentry.h"

#include <QMap>
#include <cstring>

namespace bv::test {
namespace {

QMap<QString, ChildEntry>& Entries() {
    static QMap<QString, ChildEntry> entries;
    return entries;
}

}  // namespace

RegisterChild::RegisterChild(const char* name, ChildEntry entry) {
    Entries().insert(QString::fromLatin1(name), std::move(entry));
}

int RunChildEntry(int argc, char** argv) {
    if (argc < 3 || std::strcmp(argv[1], "--child") != 0) return -1;
    const auto it = Entries().constFind(QString::fromLatin1(argv[2]));
    if (it == Entries().constEnd()) return 99;
    QStringList args;
    for (int i = 3; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    return (*it)(args);
}

}  // namespace bv::test
