// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The three keyless transforms that keep the program's own constant texts out
// of plain sight. Pure functions: a character is its single-byte code (0..255);
// a code that would leave that range raises an invalid-argument error.
namespace bv {

// Reverses the text, then XORs the code at each 1-based position with it.
QString ScrambleText(const QString& text);
// XORs each code with its 1-based position, then reverses: undoes ScrambleText.
QString UnscrambleText(const QString& text);
// Decodes a stored digit text (one length digit, then that many digits, per
// character) against the fixed key table; `filler` 1 drops every odd digit first.
QString DecodeDigitText(const QString& digits, int filler);

// The inverse of DecodeDigitText, for producing stored digit texts. `fillerDigit`
// is put in front of every digit when non-negative.
QString EncodeDigitText(const QString& text, int fillerDigit);

}  // namespace bv
