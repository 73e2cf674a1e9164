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

}  // namespace bv
