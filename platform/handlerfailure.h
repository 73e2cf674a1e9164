// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>

#include "platform/messagebox.h"

namespace bv {

// A failure of a handler as the logic hands it up: the windows show it as
// "<description> --- <handler>", the afterword below it, with OK and the icon.
struct HandlerFailure {
    int handler = 0;
    QString description;
    QString afterword;  // empty when there is nothing more to tell
    MsgIcon icon = MsgIcon::None;
};

HandlerFailure FailureOf(const std::exception& e, int handler, MsgIcon icon = MsgIcon::None);

// The text of the failure's box.
QString HandlerFailureText(const HandlerFailure& failure);

}  // namespace bv
