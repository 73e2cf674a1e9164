// SPDX-License-Identifier: GPL-3.0-or-later
// DecryptText reads stored digit texts of both kinds; the card kind also
// decrypts the master cipher in force, which a direct-open command line sets
// from outside. Every input is also enciphered as plain text and read back.
#include "fuzz/fuzzsupport.h"
#include "security/cipher.h"

namespace bv {
namespace {

const QString& MasterCipher() {
    static const QString cipher = EncryptText(QStringLiteral("47251"), CipherKind::Master);
    return cipher;
}

// The text DecryptText gives for what EncryptText made of `text`: its UTF-8
// bytes with the NULs that filled the last block, or nothing for the empty
// text and the texts that begin with the marker.
QString RoundTripOf(const QString& text) {
    if (text.isEmpty() || text.startsWith(EmptyTextMarker)) return QString();
    QByteArray bytes = text.toUtf8();
    if (bytes.size() % 8) bytes.append(QByteArray(8 - bytes.size() % 8, '\0'));
    return QString::fromUtf8(bytes);
}

void RoundTrip(const QString& text) {
    constexpr qsizetype kMaxBytes = 32760;  // the cipher's limit, an overflow past it
    for (auto kind : {CipherKind::Master, CipherKind::Card}) {
        QString digits;
        const bool refused =
            fuzz::Refused([&] { digits = EncryptText(text, kind, MasterCipher()); });
        fuzz::Check(refused == (text.toUtf8().size() > kMaxBytes), "EncryptText refuses by size");
        if (refused) continue;
        fuzz::Check(DecryptText(digits, kind, MasterCipher()) == RoundTripOf(text),
                    "DecryptText undoes EncryptText");
    }
}

}  // namespace
}  // namespace bv

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace bv;
    const QString text = fuzz::Utf8(data, size);

    fuzz::Refused([&] { DecryptText(text, CipherKind::Master); });
    fuzz::Refused([&] { DecryptText(text, CipherKind::Card, MasterCipher()); });
    fuzz::Refused([&] { CardKey(text); });
    RoundTrip(text);
    return 0;
}
