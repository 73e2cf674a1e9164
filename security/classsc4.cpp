// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/classsc4.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/error.h"

namespace bv {
namespace {

// Bit 0 is the most significant bit of a `width`-bit value.
uint64_t Permute(uint64_t in, int inWidth, const uint8_t* table, int outWidth) {
    uint64_t out = 0;
    for (int i = 0; i < outWidth; ++i) out = (out << 1) | ((in >> (inWidth - 1 - table[i])) & 1);
    return out;
}

template <size_t N>
std::array<uint8_t, N> ZeroBased(const int (&oneBased)[N]) {
    std::array<uint8_t, N> t{};
    for (size_t i = 0; i < N; ++i) t[i] = uint8_t(oneBased[i] - 1);
    return t;
}

uint32_t Rotate28(uint32_t v, int n) {
    return ((v << n) | (v >> (28 - n))) & 0x0FFFFFFF;
}

constexpr int kMaxPaddedLength = 32760;  // block offsets are 16-bit

}  // namespace

ClassSC4::ClassSC4() {
    static const int ip[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                               62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                               57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                               61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
    static const int fp[64] = {40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
                               38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
                               36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
                               34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};
    static const int e[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
                              12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                              22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};
    static const int p[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                              2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
    static const int pc1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                                10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                                63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                                14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
    static const int pc2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
    static const uint8_t sbox[8][64] = {
        {14, 0,  4,  15, 4, 15, 1, 12, 13, 7, 14, 8,  1,  4, 8,  2, 2,  14, 13, 4,  15, 2,
         6,  9,  11, 13, 2, 1,  8, 1,  11, 7, 3,  10, 15, 5, 10, 6, 12, 11, 6,  12, 9,  3,
         12, 11, 7,  14, 5, 9,  3, 10, 9,  5, 10, 0,  0,  3, 5,  6, 7,  8,  0,  13},
        {15, 3,  0, 13, 1,  13, 14, 8,  8, 4, 7, 10, 14, 7,  11, 1,  6,  15, 10, 3, 11, 2,
         4,  15, 3, 8,  13, 4,  4,  14, 1, 2, 9, 12, 5,  11, 7,  0,  8,  6,  2,  1, 12, 7,
         13, 10, 6, 12, 12, 6,  9,  0,  0, 9, 3, 5,  5,  11, 2,  14, 10, 5,  15, 9},
        {10, 13, 13, 1, 0,  7,  6, 10, 9, 0,  4,  13, 14, 9,  9,  0, 6, 3,  8,  6, 3, 4,
         15, 9,  15, 6, 3,  8,  5, 10, 0, 7,  1,  2,  11, 4,  13, 8, 1, 15, 12, 5, 2, 14,
         7,  14, 12, 3, 11, 12, 5, 11, 4, 11, 10, 5,  2,  15, 14, 2, 8, 1,  7,  12},
        {7,  13, 10, 3,  13, 8,  6,  15, 14, 11, 9, 0, 3,  5,  0, 6, 0,  6, 12, 10, 6, 15,
         11, 1,  9,  0,  7,  13, 10, 3,  13, 8,  1, 4, 15, 9,  2, 7, 1,  4, 8,  2,  3, 5,
         5,  12, 14, 11, 11, 1,  5,  12, 12, 10, 2, 7, 4,  14, 8, 2, 15, 9, 4,  14},
        {2,  14, 4,  11, 12, 11, 2, 8,  4, 2,  1, 12, 1,  12, 11, 7, 7, 4,  10, 1,  10, 7,
         13, 14, 11, 13, 7,  2,  6, 1,  8, 13, 8, 5,  15, 6,  5,  0, 9, 15, 3,  15, 12, 0,
         15, 10, 5,  9,  13, 3,  6, 10, 0, 9,  3, 4,  14, 8,  0,  5, 9, 6,  14, 3},
        {12, 10, 9,  4, 1,  15, 14, 3, 10, 4,  15, 2, 15, 2,  5,  12, 9,  7,  2, 9,  2, 12,
         8,  5,  6,  9, 12, 15, 8,  5, 3,  10, 0,  6, 7,  11, 13, 1,  0,  14, 3, 13, 4, 1,
         4,  14, 10, 7, 14, 0,  1,  6, 7,  11, 13, 0, 5,  3,  11, 8,  11, 8,  6, 13},
        {4, 13, 1, 6,  11, 0,  4,  11, 2,  11, 11, 13, 14, 7, 13, 8, 15, 4, 12, 1, 0, 9,
         3, 4,  8, 1,  7,  10, 13, 10, 14, 7,  3,  14, 10, 9, 12, 3, 15, 5, 9,  5, 6, 0,
         7, 12, 8, 15, 5,  2,  0,  14, 10, 15, 5,  2,  6,  8, 9,  3, 1,  6, 2,  12},
        {13, 1,  7,  2, 2,  15, 11, 1, 8, 13, 4,  14, 4,  8,  1, 7, 6, 10, 9, 4, 15, 3,
         12, 10, 11, 7, 14, 8,  1,  4, 2, 13, 10, 12, 0,  15, 9, 5, 6, 12, 3, 6, 10, 9,
         14, 11, 13, 0, 5,  0,  15, 3, 0, 14, 3,  5,  12, 9,  5, 6, 7, 2,  8, 11}};
    ip_ = ZeroBased(ip);
    fp_ = ZeroBased(fp);
    e_ = ZeroBased(e);
    p_ = ZeroBased(p);
    pc1_ = ZeroBased(pc1);
    pc2_ = ZeroBased(pc2);
    shifts_ = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
    for (int i = 0; i < 8; ++i) std::copy(sbox[i], sbox[i] + 64, sbox_[i].begin());
}

ClassSC4::Subkeys ClassSC4::Schedule(const QString& sKey) const {
    // The key text's single-byte codes, cut or zero-filled to 8 bytes.
    QByteArray bytes = sKey.toLatin1().left(8);
    bytes.append(QByteArray(8 - bytes.size(), '\0'));
    uint64_t key = 0;
    for (char b : bytes) key = (key << 8) | uint8_t(b);

    const uint64_t cd = Permute(key, 64, pc1_.data(), 56);
    uint32_t c = uint32_t(cd >> 28), d = uint32_t(cd & 0x0FFFFFFF);
    Subkeys keys{};
    for (int i = 0; i < 16; ++i) {
        c = Rotate28(c, shifts_[i]);
        d = Rotate28(d, shifts_[i]);
        keys[i] = Permute((uint64_t(c) << 28) | d, 56, pc2_.data(), 48);
    }
    return keys;
}

uint32_t ClassSC4::F(uint32_t r, uint64_t k) const {
    const uint64_t x = Permute(r, 32, e_.data(), 48) ^ k;
    uint32_t s = 0;
    for (int j = 0; j < 8; ++j) {
        const int group = int((x >> (42 - 6 * j)) & 0x3F);
        const int row = ((group >> 4) & 2) | (group & 1);
        const int column = (group >> 1) & 0xF;
        s = (s << 4) | sbox_[j][4 * column + row];
    }
    return uint32_t(Permute(s, 32, p_.data(), 32));
}

uint64_t ClassSC4::EncodeBlock(uint64_t block, const Subkeys& keys) const {
    const uint64_t x = Permute(block, 64, ip_.data(), 64);
    uint32_t l = uint32_t(x >> 32), r = uint32_t(x);
    for (int i = 0; i < 16; ++i) {
        const uint32_t next = l ^ F(r, keys[i]);
        l = r;
        r = next;
    }
    // L16 then R16: the halves stay where the last round left them.
    return Permute((uint64_t(l) << 32) | r, 64, fp_.data(), 64);
}

uint64_t ClassSC4::DecodeBlock(uint64_t block, const Subkeys& keys) const {
    const uint64_t x = Permute(block, 64, ip_.data(), 64);
    uint32_t l = uint32_t(x >> 32), r = uint32_t(x);
    for (int i = 15; i >= 0; --i) {
        const uint32_t previous = r ^ F(l, keys[i]);
        r = l;
        l = previous;
    }
    return Permute((uint64_t(l) << 32) | r, 64, fp_.data(), 64);
}

template <typename BlockFn>
void ClassSC4::Run(QByteArray& sCode, const QString& sKey, QByteArray& bReturn, BlockFn fn) const {
    if (sCode.size() % 8) sCode.append(QByteArray(8 - sCode.size() % 8, '\0'));
    if (sCode.size() > kMaxPaddedLength)
        throw RuntimeError(kErrOverflow, QCoreApplication::translate("bv::Errors", "Overflow"));
    const Subkeys keys = Schedule(sKey);
    bReturn.resize(sCode.size());
    for (qsizetype offset = 0; offset < sCode.size(); offset += 8) {
        uint64_t block = 0;
        for (int i = 0; i < 8; ++i) block = (block << 8) | uint8_t(sCode[offset + i]);
        block = (this->*fn)(block, keys);
        for (int i = 7; i >= 0; --i, block >>= 8) bReturn[offset + i] = char(block & 0xFF);
    }
}

void ClassSC4::DES_Encode(QByteArray& sCode, const QString& sKey, QByteArray& bReturn) const {
    Run(sCode, sKey, bReturn, &ClassSC4::EncodeBlock);
}

void ClassSC4::DES_Decode(QByteArray& sCode, const QString& sKey, QByteArray& bReturn) const {
    Run(sCode, sKey, bReturn, &ClassSC4::DecodeBlock);
}

}  // namespace bv
