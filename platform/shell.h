// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The desktop around the program that the logic needs: the documents folder
// and the program's own folder. Choosing and opening folders needs windows and
// lives on the widget side (platform/widgets/pickers.h).
namespace bv::shell {

// The XDG documents directory (~/Documents or the user's own setting); empty
// when none can be had.
QString DocumentsFolder();

// The folder the program's data files come from: the executable's folder in a
// build tree, <prefix>/share/brackenvale once installed.
QString ProgramFolder();

}  // namespace bv::shell
