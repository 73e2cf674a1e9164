// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small folder tree for the path code. Each input runs as given (relative to
// the working directory, which stays put so libFuzzer's own relative paths
// hold) and once more under this tree, on entries that exercise each answer of
// the long-name lookup.
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace bv::fuzz {

// The tree's path with a separator at its end; made on the first call.
inline const QString& FixtureFolder() {
    static QTemporaryDir root;  // removed when the fuzzer exits normally
    static const QString top = [] {
        if (!root.isValid()) {
            std::fprintf(stderr, "cannot make the fixture folder\n");
            std::exit(1);
        }
        const QString path = root.path();
        QDir dir(path);
        // Data: one spelling; Pair and PAIR: two, so the lookup cannot choose;
        // notes.txt: a file where a folder is expected; loop: a lookup that fails.
        for (const char* folder : {"Data", "Work/Plans", "Pair", "PAIR", "Photos/Summer"})
            dir.mkpath(QString::fromLatin1(folder));
        QFile notes(path + QStringLiteral("/notes.txt"));
        notes.open(QIODevice::WriteOnly);
        notes.close();
        if (::symlink("loop", QFile::encodeName(path + QStringLiteral("/loop")).constData()) != 0)
            std::perror("symlink");
        return path + QLatin1Char('/');
    }();
    return top;
}

}  // namespace bv::fuzz
