// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every fuzz target shares: the input as text and the two ways a run may
// end that are not findings.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/error.h"

namespace bv::fuzz {

// Text reaches the program as UTF-8 (command lines, the database) and, for the
// byte-string texts, one character per byte.
inline QString Utf8(const uint8_t* data, size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}
inline QString Latin1(const uint8_t* data, size_t size) {
    return QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The parsers refuse bad input with a RuntimeError, as they do for the
// program's handlers; any other exception escapes and is a finding.
template <typename Fn>
bool Refused(Fn fn) {
    try {
        fn();
        return false;
    } catch (const RuntimeError&) {
        return true;
    }
}

// A broken promise of the code under test: abort so the fuzzer keeps the input.
inline void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

}  // namespace bv::fuzz
