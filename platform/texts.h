// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace bv {

// Message texts break their lines with CR LF, as the program always wrote
// them; the real message box turns each pair into a line feed.
inline const QString CrLf = QStringLiteral("\r\n");

}  // namespace bv
