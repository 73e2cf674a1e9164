// SPDX-License-Identifier: GPL-3.0-or-later
// Produces the stored (scrambled) form of a plain constant as a C++ literal,
// so that the table of stored values is never written by hand:
//   bv_storedtext scramble "TEXT"   the form UnscrambleText turns back into TEXT
//   bv_storedtext digits "TEXT"     the digit form DecodeDigitText(.., 1) decodes
#include <QString>
#include <cstdio>
#include <cstring>

#include "security/scramble.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s scramble|digits TEXT\n", argv[0]);
        return 2;
    }
    const QString plain = QString::fromLatin1(argv[2]);
    const bool digits = std::strcmp(argv[1], "digits") == 0;
    const QString stored = digits ? bv::EncodeDigitText(plain, 7) : bv::ScrambleText(plain);
    std::printf("\"");
    for (QChar c : stored) {
        const unsigned code = c.unicode();
        if (code < 0x20 || code >= 0x7f || code == '"' || code == '\\' || code == '?')
            std::printf("\\x%02x\" \"", code);
        else
            std::printf("%c", char(code));
    }
    std::printf("\"\n");
    return 0;
}
