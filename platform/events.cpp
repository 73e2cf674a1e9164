// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/events.h"

#include <QCoreApplication>

namespace bv {

namespace {

std::function<void()>& EndHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void SetEndProgramHook(std::function<void()> hook) {
    EndHook() = std::move(hook);
}

void EndProgram() {
    if (EndHook()) return EndHook()();
    QCoreApplication::exit(0);
}

void DoEvents(int passes) {
    if (!QCoreApplication::instance()) return;
    for (int i = 0; i < passes; ++i) QCoreApplication::processEvents();
}

}  // namespace bv
