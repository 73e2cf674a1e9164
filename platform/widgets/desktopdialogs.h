// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bv {

// Shows the program's message boxes (bv::MsgBox) as real dialogs from now on.
// The program calls it once its QApplication exists and before any window;
// tests leave it out and answer the boxes themselves.
void InstallDesktopDialogs();

}  // namespace bv
