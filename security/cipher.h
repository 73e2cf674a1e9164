// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The stored form of the master password and of the password cards: a
// triple-DES chain (encrypt, decrypt, encrypt with three keys) over the text's
// bytes, written as decimal digits, three per byte (byte value + 100).
namespace bv {

enum class CipherKind { Card = 0, Master = 1 };

// Enciphered in place of the empty text.
inline const QString EmptyTextMarker = QStringLiteral("{{://]{<wI%5,,,,,{{),,,,{{)8/0");

// A card is enciphered under a key that follows the master password: its
// stored form (`masterCipher`, the session's) is needed for CipherKind::Card
// and not read for CipherKind::Master.
QString EncryptText(const QString& text, CipherKind kind, const QString& masterCipher = QString());
// Keeps the zero bytes that filled the last block: a text whose byte length is
// not a multiple of 8 comes back with up to 7 trailing NULs.
QString DecryptText(const QString& digits, CipherKind kind,
                    const QString& masterCipher = QString());

// The first key of the card chain, derived from the master password's stored
// form each time: it depends only on the last eight characters of the password.
QString CardKey(const QString& masterCipher);

}  // namespace bv
