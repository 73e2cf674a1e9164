// Every test program starts here: a headless application, and a home folder
// of the run's own so that nothing can reach the real one even before a
// test's fixture points HOME at its own temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include "tests/support/childentry.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runHome;
    qputenv("HOME", runHome.path().toLocal8Bit());
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        qunsetenv(v);
    qputenv("XDG_RUNTIME_DIR", runHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (const int child = bv::test::RunChildEntry(argc, argv); child >= 0) return child;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
