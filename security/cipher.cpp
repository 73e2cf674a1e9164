// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/cipher.h"

#include <QCoreApplication>

#include "platform/error.h"
#include "security/classsc4.h"
#include "security/scramble.h"

namespace bv {
namespace {

// Plain texts travel as UTF-8, the code page of a Linux desktop; key texts are
// byte strings (one character per byte), so a key is its characters' codes.
QByteArray PlainBytes(const QString& text) {
    return text.toUtf8();
}
QString PlainText(const QByteArray& bytes) {
    return QString::fromUtf8(bytes);
}

QString MasterKey() {
    return ScrambleText(QStringLiteral("Brac") + QStringLiteral("k!m4Q7"));
}
QString MiddleKey() {
    return ScrambleText(QStringLiteral("env") + QStringLiteral("=z8Wd2"));
}
QString OuterKey() {
    return ScrambleText(QStringLiteral("ale") + QStringLiteral("#R5t0y"));
}
constexpr char kCardKeyPrefix = '~';

QString FirstKey(CipherKind kind, const QString& masterCipher) {
    return kind == CipherKind::Master ? MasterKey() : CardKey(masterCipher);
}

int DigitGroup(const QString& digits, qsizetype i) {
    int value = 0;
    for (QChar c : QStringView(digits).mid(i, 3)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw RuntimeError(kErrTypeMismatch,
                               QCoreApplication::translate("bv::Errors", "Type mismatch"));
        value = value * 10 + (c.unicode() - '0');
    }
    if (value < 100 || value > 355)
        throw RuntimeError(kErrOverflow, QCoreApplication::translate("bv::Errors", "Overflow"));
    return value - 100;
}

}  // namespace

QString CardKey(const QString& masterCipher) {
    QByteArray password = PlainBytes(DecryptText(masterCipher, CipherKind::Master));
    password.replace('\0', QByteArray());
    return ScrambleText(QString::fromLatin1(kCardKeyPrefix + password));
}

QString EncryptText(const QString& text, CipherKind kind, const QString& masterCipher) {
    QByteArray bytes = PlainBytes(text.isEmpty() ? EmptyTextMarker : text);
    const ClassSC4 sc4;
    QByteArray c, d;
    sc4.DES_Encode(bytes, FirstKey(kind, masterCipher), c);
    sc4.DES_Decode(c, MiddleKey(), d);
    sc4.DES_Encode(d, OuterKey(), c);
    QString digits;
    digits.reserve(c.size() * 3);
    for (char b : c) digits += QString::number(uint8_t(b) + 100);
    return digits;
}

QString DecryptText(const QString& digits, CipherKind kind, const QString& masterCipher) {
    QByteArray bytes;
    for (qsizetype i = 0; i < digits.size(); i += 3) bytes.append(char(DigitGroup(digits, i)));
    const ClassSC4 sc4;
    QByteArray p, q;
    sc4.DES_Decode(bytes, OuterKey(), p);
    sc4.DES_Encode(p, MiddleKey(), q);
    sc4.DES_Decode(q, FirstKey(kind, masterCipher), p);
    const QString text = PlainText(p);
    return text.startsWith(EmptyTextMarker) ? QString() : text;
}

}  // namespace bv
