// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messagebox.h"

namespace bv {

// The dialog that shows a message box no test answers. The logic layers link
// Qt Core only, so the real window is plugged in here by the widget side
// (InstallDesktopDialogs). Until then a box is written to stderr and answered
// with OK, or No when it asks Yes or No, so nothing destructive happens
// unasked. An empty function removes the dialog again.
void SetMsgBoxDialog(MsgBoxAnswerer dialog);

}  // namespace bv
