// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/state.h"

namespace bv {

ProcessState& State() {
    static ProcessState state;
    return state;
}

void ResetState() {
    State() = ProcessState();
}

}  // namespace bv
