// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/events.h"

#include <QCoreApplication>
#include <utility>

namespace bv {

namespace {

std::function<void()>& EndHook() {
    static std::function<void()> hook;
    return hook;
}

// The commands running now (one inside another counts twice), and whether an
// end waits for them.
int commandsRunning = 0;
bool endWaits = false;

}  // namespace

void SetEndProgramHook(std::function<void()> hook) {
    EndHook() = std::move(hook);
}

void EndProgram() {
    if (EndHook()) return EndHook()();
    QCoreApplication::exit(0);
}

void EndProgramOnceIdle() {
    if (commandsRunning > 0) {
        endWaits = true;
        return;
    }
    EndProgram();
}

CommandInProgress::CommandInProgress() {
    ++commandsRunning;
}

CommandInProgress::~CommandInProgress() {
    if (--commandsRunning == 0 && std::exchange(endWaits, false)) EndProgram();
}

void DoEvents(int passes) {
    if (!QCoreApplication::instance()) return;
    for (int i = 0; i < passes; ++i) QCoreApplication::processEvents();
}

}  // namespace bv
