#include "hiding/commandguard.h"

#include "platform/texts.h"

namespace bv {

bool CommandGuard::Run(int errorNumber, MsgIcon icon, const std::function<void()>& body,
                       const std::function<void()>& cleanup) {
    if (busy_) return false;
    busy_ = true;
    QString error;
    try {
        body();
    } catch (const std::exception& e) {
        error = HandlerErrorText(e, errorNumber);
        if (auto* more = dynamic_cast<const CommandError*>(&e))
            error += CrLf + CrLf + more->Afterword();
    }
    busy_ = false;
    if (cleanup) cleanup();
    if (!error.isEmpty()) MsgBox(error, QString(), MsgButtons::OK, icon);
    return true;
}

}  // namespace bv
