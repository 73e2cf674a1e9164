// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asking the desktop to make a window of this process the active one.
//
// A desktop that guards against windows stealing the focus refuses a plain
// request from a process the user has not touched lately, which is the case
// of a running main window that a second start wants in front. On X11 the
// request goes to the window manager as a pager's would; on Wayland it
// carries the activation token the launcher gave the process that asked.
#include <QString>
#include <functional>

class QWidget;

namespace bv {

// Asks for `window` to be activated; `token` is an activation token handed
// over by another process, empty when there is none.
void RequestActivation(QWidget* window, const QString& token);

// Tests record the requests instead; an empty function restores the desktop's.
using ActivationRequester = std::function<void(QWidget* window, const QString& token)>;
void SetActivationRequester(ActivationRequester requester);

// The activation token the launcher left for this process, taken out of the
// environment so that no later window or child of ours spends it.
QString TakeLaunchToken();

}  // namespace bv
