// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/desktopfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "tests/support/files.h"

namespace bv::test {

ProcessRun RunProgram(const QString& program, const QStringList& args,
                      const QProcessEnvironment& env, const QString& cwd) {
    QProcess process;
    process.setProcessEnvironment(env);
    if (!cwd.isEmpty()) process.setWorkingDirectory(cwd);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, args);
    ProcessRun run;
    run.started = process.waitForStarted(30000);
    if (!run.started) return run;
    // lintian alone takes most of a minute on a busy 2-core machine: the
    // limit only ends a hang.
    process.waitForFinished(600000);
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString FindOnPath(const QString& name, const QString& path) {
    if (name.contains(QLatin1Char('/'))) return name;
    for (const QString& dir : path.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QFileInfo candidate(dir + QLatin1Char('/') + name);
        if (candidate.isFile() && candidate.isExecutable()) return candidate.filePath();
    }
    return QString();
}

InstalledTest::InstalledTest() {
    const ProcessRun run = RunProgram(QStringLiteral("cmake"),
                                      {QStringLiteral("--install"), QStringLiteral(BV_BUILD_DIR),
                                       QStringLiteral("--prefix"), Prefix()});
    installLog = QString::fromLocal8Bit(run.out + run.err);
    installed = run.exitCode == 0;
}

void InstalledTest::ReplaceProgramByRecorder() {
    const QString program = Installed(QStringLiteral("bin/brackenvale"));
    QFile::remove(program);
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done >>\"" +
               QFile::encodeName(RecordPath()) + "\"\n");
    file.close();
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther));
}

QStringList InstalledTest::RecordedArguments() const {
    const QByteArray data = ReadAll(RecordPath());
    QStringList args;
    for (const QByteArray& part : data.split('\0')) args.append(QFile::decodeName(part));
    if (!args.isEmpty() && args.last().isEmpty()) args.removeLast();
    return args;
}

}  // namespace bv::test
