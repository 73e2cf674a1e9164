// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace bv {

// The entry procedure: fills the process-wide values, reads the command line
// (the program's arguments joined by single blanks) and shows at most one
// window. The process lives on while a window of the program is open.
void Main(const QString& commandLine);

}  // namespace bv
