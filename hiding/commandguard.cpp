// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/commandguard.h"

#include <utility>

#include "platform/texts.h"

namespace bv {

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
    const bool wasBusy = std::exchange(busy_, true);
    ++runs_;
    QString error;
    try {
        body();
    } catch (const std::exception& e) {
        error = HandlerErrorText(e, errorNumber);
        if (auto* more = dynamic_cast<const CommandError*>(&e))
            error += CrLf + CrLf + more->Afterword();
    }
    busy_ = wasBusy;
    if (cleanup) cleanup();
    if (!error.isEmpty()) MsgBox(error, QString(), MsgButtons::OK, icon);
}

}  // namespace bv
