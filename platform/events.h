#pragma once

namespace bv {

// Lets the event loop deliver what is pending, `passes` times in a row, on the
// user-interface thread: paints, clicks and timer ticks run in between the
// steps of a long command, which is why the hide commands guard with a flag.
void DoEvents(int passes = 1);

}  // namespace bv
