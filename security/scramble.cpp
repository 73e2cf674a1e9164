// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/scramble.h"

#include <QCoreApplication>

#include "platform/error.h"

namespace bv {
namespace {

// 562 lowercase letters and digits; the stored digit texts were made with it.
constexpr char kKeyTable[] =
    "1lwt3e72n6s19r3c5s1v2nkc2ayfnd7yyidts7pjtodf9uhkf6ax2agls5f4aap4dyxtz3vvzkjjdid6"
    "yv85zne6b2g1t1emx4ljyvh9sohhfj159dm9ych0jt48itdtdoaz644ytk6jiyg2tzeeupgkgr6wwyhh"
    "as2nzroyn26d1q0i2ghggn0dqjfy48qitcaefozn5z650itobdqbefafbdqmvo6dq43fmtavtyy66m77"
    "w67j9su8w0tmo0vm51m68f1c45vhajo7e127eoxsuatz0jzvuoqocdkp44qjwuloovq192agskiseb49"
    "janj7uzoh7w4bz3475kfbmnw9s7ki2qtqnwe08vvdfa9msenamgswokf1tu11tk47h5u10oft4oo3rlf"
    "1duelzcs04kpgvdccgumi97hgkxbjlgf4ucdiva59meakre3xrbog2r9d57niwvmpyuxh7p37irothmm"
    "tv1lghvx30pb8ebfv2bdl5f4kcwkjpldjfz33m28go1lxd9bfua67lm0brjm3pqq8gpw4bxl4qm7dqt0"
    "ek";
static_assert(sizeof kKeyTable - 1 == 562);

constexpr int kMaxLength = 32767;  // lengths and positions are 16-bit

[[noreturn]] void InvalidArgument() {
    throw RuntimeError(
        kErrInvalidArgument,
        QCoreApplication::translate("bv::Errors", "Invalid procedure call or argument"));
}

QChar FromCode(int code) {
    if (code < 0 || code > 255) InvalidArgument();
    return QChar(char16_t(code));
}

void CheckLength(const QString& text) {
    if (text.size() > kMaxLength)
        throw RuntimeError(kErrOverflow, QCoreApplication::translate("bv::Errors", "Overflow"));
}

// The XOR mask for the k-th decoded character (1-based).
int KeyMask(int k) {
    if (k + 11 > 562)
        throw RuntimeError(9, QCoreApplication::translate("bv::Errors", "Subscript out of range"));
    return kKeyTable[k + 7 - 1] ^ kKeyTable[k + 11 - 1];
}

int DigitAt(const QString& d, int pos) {
    if (pos < 1 || pos > d.size() || d[pos - 1] < QLatin1Char('0') || d[pos - 1] > QLatin1Char('9'))
        throw RuntimeError(kErrTypeMismatch,
                           QCoreApplication::translate("bv::Errors", "Type mismatch"));
    return d[pos - 1].unicode() - '0';
}

}  // namespace

QString ScrambleText(const QString& text) {
    CheckLength(text);
    const int n = int(text.size());
    QString out(n, QChar());
    for (int i = 1; i <= n; ++i) out[i - 1] = FromCode(text[n - i].unicode() ^ i);
    return out;
}

QString UnscrambleText(const QString& text) {
    CheckLength(text);
    const int n = int(text.size());
    QString out(n, QChar());
    for (int i = 1; i <= n; ++i) out[n - i] = FromCode(text[i - 1].unicode() ^ i);
    return out;
}

QString DecodeDigitText(const QString& digits, int filler) {
    QString d = digits;
    if (filler == 1) {
        d.clear();
        for (qsizetype i = 1; i < digits.size(); i += 2) d.append(digits[i]);
    }
    QString out;
    int pos = 1;
    int k = 0;
    while (pos <= d.size()) {
        ++k;
        const int length = DigitAt(d, pos);
        long long v = 0;
        for (int i = 1; i <= length; ++i) v = v * 10 + DigitAt(d, pos + i);
        if (v > 100) v -= 357;
        v -= 51;
        out.append(FromCode(int(v ^ KeyMask(k))));
        pos += length + 1;
    }
    return out;
}

QString EncodeDigitText(const QString& text, int fillerDigit) {
    QString plain;
    for (int k = 1; k <= text.size(); ++k) {
        const int t = text[k - 1].unicode() ^ KeyMask(k);
        const QString number = QString::number(t <= 49 ? t + 51 : t + 408);
        plain += QString::number(number.size()) + number;
    }
    if (fillerDigit < 0) return plain;
    QString out;
    for (QChar c : plain) out += QString::number(fillerDigit % 10) + c;
    return out;
}

}  // namespace bv
