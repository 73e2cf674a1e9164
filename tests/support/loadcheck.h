// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window checks its list against the disk beside it at load, and
// commands wait for that check: a test or a benchmark that drives the window
// waits for it first, as a user would.
#include <QApplication>
#include <QElapsedTimer>

#include "ui/formlocker.h"

namespace bv::test {

inline void WaitForLoadCheck(FormLocker& window) {
    QElapsedTimer waited;
    waited.start();
    while (!window.LoadChecked() && waited.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
}

}  // namespace bv::test
