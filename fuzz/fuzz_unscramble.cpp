// SPDX-License-Identifier: GPL-3.0-or-later
// UnscrambleText over any text; ScrambleText must give a byte string back.
#include <algorithm>

#include "fuzz/fuzzsupport.h"
#include "security/scramble.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace bv;
    for (const QString& text : {fuzz::Utf8(data, size), fuzz::Latin1(data, size)}) {
        fuzz::Refused([&] { ScrambleText(text); });
        QString plain;
        if (fuzz::Refused([&] { plain = UnscrambleText(text); })) continue;
        fuzz::Check(plain.size() == text.size(), "UnscrambleText keeps the length");
        const bool bytes =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 255; });
        if (bytes) fuzz::Check(ScrambleText(plain) == text, "ScrambleText undoes UnscrambleText");
    }
    return 0;
}
