// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace bv {

// Message texts break their lines with CR LF, as the program always wrote
// them; the real message box turns each pair into a line feed.
inline const QString CrLf = QStringLiteral("\r\n");

// Each of `lines` (folders, as a rule) on a line of its own, set in by six
// blanks, as the boxes list them.
inline QString IndentedLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += QStringLiteral("      ") + line + CrLf;
    return text;
}

// Removes blanks at both ends, and no other white space (command lines, the
// mailbox and typed passwords are trimmed this way).
inline QString TrimBlanks(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

}  // namespace bv
