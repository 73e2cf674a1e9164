// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

#include "platform/error.h"
#include "platform/handlerfailure.h"
#include "platform/messagebox.h"

namespace bv {

// An error of a command that has more to tell than its description: what
// became of the folder it was moving when the list could not follow.
class CommandError : public RuntimeError {
public:
    CommandError(const RuntimeError& cause, QString afterword)
        : RuntimeError(cause.Number(), cause.Description()), afterword_(std::move(afterword)) {}
    const QString& Afterword() const { return afterword_; }

private:
    QString afterword_;
};

// One command of the main window at a time. Commands let pending events run
// between their steps, so a click can start another command in the middle of
// one; while a command runs, every other command does nothing.
class CommandGuard {
public:
    // How the window that owns the guard shows a command's failure.
    using FailureShower = std::function<void(const HandlerFailure& failure)>;
    explicit CommandGuard(FailureShower show) : show_(std::move(show)) {}

    bool Busy() const { return busy_ || holds_ > 0; }
    // A command (recovery included) is running now.
    bool Running() const { return busy_; }
    // How many commands have run so far: work begun before one ran looks again.
    int Runs() const { return runs_; }

    // Keeps every command but recovery out while work of the window's own
    // runs beside it (the check of the list at load).
    void Hold() { ++holds_; }
    void Release() { --holds_; }

    // Runs `body` unless another command runs (then it returns false at once).
    // `cleanup` runs after the body, also after an error; then an error goes
    // to the window's shower with `errorNumber` and `icon`.
    bool Run(int errorNumber, MsgIcon icon, const std::function<void()>& body,
             const std::function<void()>& cleanup = {});

    // Runs `body` like Run, but also while another command runs: recovery is
    // what the user turns to when the other commands cannot finish, so it is
    // never refused. The others stay out while it runs, and a command it ran
    // in the middle of finds the flag as it was.
    void RunRegardless(int errorNumber, MsgIcon icon, const std::function<void()>& body,
                       const std::function<void()>& cleanup = {});

private:
    void Execute(int errorNumber, MsgIcon icon, const std::function<void()>& body,
                 const std::function<void()>& cleanup);

    FailureShower show_;
    bool busy_ = false;
    int holds_ = 0;
    int runs_ = 0;
};

}  // namespace bv
