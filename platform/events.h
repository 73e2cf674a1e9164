// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace bv {

// Lets the event loop deliver what is pending, `passes` times in a row, on the
// user-interface thread: paints, clicks and timer ticks run in between the
// steps of a long command, which is why the hide commands guard with a flag.
void DoEvents(int passes = 1);

// Ends the program at once (File | Exit, Cancel in a login). Tests put their
// own hook here and see the request instead.
void EndProgram();
void SetEndProgramHook(std::function<void()> hook);

// Ends the program as File | Exit does, but never in the middle of a command:
// at once while none runs, otherwise as soon as the last running one ends
// (the screen-lock watcher asks this of every process once it has hidden the
// folders, so the list asks for the password again).
void EndProgramOnceIdle();

// Marks a command of a window as running for as long as it lives; an end
// asked for meanwhile with EndProgramOnceIdle waits for it.
class CommandInProgress {
public:
    CommandInProgress();
    ~CommandInProgress();
    CommandInProgress(const CommandInProgress&) = delete;
    CommandInProgress& operator=(const CommandInProgress&) = delete;
};

}  // namespace bv
