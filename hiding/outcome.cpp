// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/outcome.h"

namespace bv {
namespace {
OutcomeSink& Untaken() {
    static OutcomeSink sink;
    return sink;
}
}  // namespace

void SetUntakenOutcomeSink(OutcomeSink sink) {
    Untaken() = std::move(sink);
}

const OutcomeSink& UntakenOutcomeSink() {
    return Untaken();
}

}  // namespace bv
