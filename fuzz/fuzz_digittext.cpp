// SPDX-License-Identifier: GPL-3.0-or-later
// DecodeDigitText, with and without the filler digits; what it decodes must
// survive EncodeDigitText and a second decoding.
#include "fuzz/fuzzsupport.h"
#include "security/scramble.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace bv;
    for (const QString& digits : {fuzz::Utf8(data, size), fuzz::Latin1(data, size)}) {
        for (int filler : {0, 1}) {
            QString plain;
            if (fuzz::Refused([&] { plain = DecodeDigitText(digits, filler); })) continue;
            fuzz::Check(DecodeDigitText(EncodeDigitText(plain, -1), 0) == plain,
                        "a decoded text encodes and decodes to itself");
            fuzz::Check(DecodeDigitText(EncodeDigitText(plain, 7), 1) == plain,
                        "the same with filler digits");
        }
    }
    return 0;
}
