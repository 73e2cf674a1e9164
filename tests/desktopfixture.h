// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The install tree of the build in a temporary prefix, and programs run as
// child processes with an environment of the test's own.
#include <gtest/gtest.h>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/support/testhome.h"

namespace bv::test {

inline const QString kAppId = QStringLiteral("org.brackenvale.Brackenvale");

struct ProcessRun {
    bool started = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end (a minute at most) in `cwd`, feeding it nothing.
ProcessRun RunProgram(const QString& program, const QStringList& args,
                      const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                      const QString& cwd = QString());

// The path of `name` in the folders of `path` (a PATH value), as execvp
// would find it; empty when none.
QString FindOnPath(const QString& name, const QString& path);

// A test in a home of its own with `cmake --install` of the build done into
// a temporary prefix.
class InstalledTest : public ::testing::Test {
protected:
    InstalledTest();

    QString Prefix() const { return prefix_.path(); }
    QString Installed(const QString& relative) const {
        return Prefix() + QLatin1Char('/') + relative;
    }
    // Puts a stand-in for the program in its place: it appends each of its
    // arguments, ended by a NUL, to the file the record path names.
    void ReplaceProgramByRecorder();
    QString RecordPath() const { return home.Home() + QStringLiteral("/recorded-arguments"); }
    QStringList RecordedArguments() const;

    TempHome home;
    QString installLog;
    bool installed = false;

private:
    QTemporaryDir prefix_;
};

}  // namespace bv::test
