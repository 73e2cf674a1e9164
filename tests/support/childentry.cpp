// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/childentry.h"

#include <grp.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <cstdio>
#include <cstring>

namespace bv::test {
namespace {

QMap<QString, ChildEntry>& Entries() {
    static QMap<QString, ChildEntry> entries;
    return entries;
}

// Prints the first of the folders this user cannot enter.
const RegisterChild reachChild("reach", [](const QStringList& args) {
    for (const QString& path : args) {
        if (::access(path.toLocal8Bit().constData(), X_OK) != 0) {
            std::printf("%s\n", path.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
});

// Exit codes of a child that never reached its entry: it could not take the
// user ids, or the loader could not run the program.
constexpr int kCannotSwitchUser = 125;
constexpr int kCannotExecute = 126;
constexpr int kNotFound = 127;

struct Finished {
    bool started = false;
    int exitCode = -1;
    QString out;
    QString error;
};

Finished Run(const QString& name, const QStringList& args) {
    QProcess child;
    if (::geteuid() == 0)
        child.setChildProcessModifier([] {
            // Going on as root would prove nothing.
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(kCannotSwitchUser);
        });
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("--child"), name} + args);
    Finished f;
    f.started = child.waitForStarted(30000);
    if (!f.started) {
        f.error = child.errorString();
        return f;
    }
    if (!child.waitForFinished(60000)) child.kill();
    child.waitForFinished();
    f.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    f.out = QString::fromUtf8(child.readAllStandardOutput());
    f.error = QString::fromUtf8(child.readAllStandardError());
    return f;
}

}  // namespace

RegisterChild::RegisterChild(const char* name, ChildEntry entry) {
    Entries().insert(QString::fromLatin1(name), std::move(entry));
}

bool IsChildRun(int argc, char** argv) {
    return argc >= 3 && std::strcmp(argv[1], "--child") == 0;
}

int RunChildEntry(int argc, char** argv) {
    if (!IsChildRun(argc, argv)) return -1;
    const auto it = Entries().constFind(QString::fromLatin1(argv[2]));
    if (it == Entries().constEnd()) return 99;
    QStringList args;
    for (int i = 3; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    return (*it)(args);
}

UnprivilegedRun RunUnprivileged(const char* name, const QStringList& args,
                                const QStringList& reach) {
    const QString who =
        ::geteuid() == 0 ? QStringLiteral("user id %1").arg(kNobody) : QStringLiteral("this user");
    UnprivilegedRun run;
    // A test program inside a folder private to root (a checkout in /root,
    // say) cannot be started by nobody at all.
    const Finished probe = Run(QStringLiteral("reach"), reach);
    if (probe.started && probe.exitCode == kCannotSwitchUser) {
        run.skipReason = QStringLiteral("cannot take user id %1 here").arg(kNobody);
        return run;
    }
    if (!probe.started || probe.exitCode == kCannotExecute || probe.exitCode == kNotFound) {
        run.skipReason =
            who + QStringLiteral(" cannot run ") + QCoreApplication::applicationFilePath() +
            QStringLiteral(" (is a folder on its way closed to others?): ") + probe.error.trimmed();
        return run;
    }
    if (probe.exitCode != 0) {
        run.skipReason = who + QStringLiteral(" cannot enter ") + probe.out.trimmed() +
                         QStringLiteral(" (is the temporary folder closed to others?)");
        return run;
    }
    const Finished f = Run(QString::fromLatin1(name), args);
    run.exitCode = f.exitCode;
    run.out = f.out;
    if (!f.started) run.out = f.error;
    return run;
}

}  // namespace bv::test
