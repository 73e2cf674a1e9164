// SPDX-License-Identifier: GPL-3.0-or-later
// Every test program starts here: a headless application, and a home folder
// of the run's own so that nothing can reach the real one even before a
// test's fixture points HOME at its own temporary folder. A child keeps the
// home of the test that started it. The run speaks English.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <optional>
#include "tests/support/childentry.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool child = bv::test::IsChildRun(argc, argv);
    std::optional<QTemporaryDir> runHome;
    if (!child) {
        runHome.emplace();
        qputenv("HOME", runHome->path().toLocal8Bit());
        for (const char* v :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            qunsetenv(v);
        qputenv("XDG_RUNTIME_DIR", runHome->path().toLocal8Bit());
        // The tests read the program's English texts and help whatever
        // language the machine speaks; a test of another language asks for it.
        qunsetenv("LANGUAGE");
        qunsetenv("LC_ALL");
        qputenv("LC_MESSAGES", "C.UTF-8");
    }
    QApplication app(argc, argv);
    if (child) return bv::test::RunChildEntry(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
