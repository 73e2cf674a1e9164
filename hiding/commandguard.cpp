// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/commandguard.h"

#include <optional>
#include <utility>

#include "platform/events.h"

namespace bv {

// Refused while a command runs or a Hold is outstanding: the body never runs and runs_ stays
// unchanged.
bool CommandGuard::Run(int errorNumber, MsgIcon icon, const std::function<void()>& body,
                       const std::function<void()>& cleanup) {
    if (Busy()) return false;
    Execute(errorNumber, icon, body, cleanup);
    return true;
}

void CommandGuard::RunRegardless(int errorNumber, MsgIcon icon, const std::function<void()>& body,
                                 const std::function<void()>& cleanup) {
    Execute(errorNumber, icon, body, cleanup);
}

void CommandGuard::Execute(int errorNumber, MsgIcon icon, const std::function<void()>& body,
                           const std::function<void()>& cleanup) {
    // An end asked for meanwhile waits until the failure, if any, was shown.
    const CommandInProgress inProgress;
    // The previous flag is kept and restored below, so recovery run inside another command leaves
    // busy_ true for that command when it returns.
    const bool wasBusy = std::exchange(busy_, true);
    ++runs_;
    std::optional<HandlerFailure> failure;
    try {
        body();
    } catch (const std::exception& e) {
        failure = FailureOf(e, errorNumber, icon);
        // Only a CommandError adds its afterword; other exceptions show what FailureOf made of
        // them.
        if (auto* more = dynamic_cast<const CommandError*>(&e))
            failure->afterword = more->Afterword();
    }
    busy_ = wasBusy;
    if (cleanup) cleanup();
    // Shown last, after the flag is restored and cleanup has run.
    if (failure && show_) show_(*failure);
}

}  // namespace bv
