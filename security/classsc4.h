// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace bv {

// Single DES in electronic codebook mode, with the tables of FIPS 46-3 held
// zero-based. One difference from the standard, which the stored cipher texts
// depend on: the halves are not exchanged after the sixteenth round.
class ClassSC4 {
public:
    ClassSC4();  // fills the tables

    // Both pad `sCode` itself with zero bytes to a multiple of 8 (the caller's
    // array grows) and write the blocks at the same offsets of `bReturn`. Only
    // the first 8 bytes of the key text count; missing bytes are zero.
    void DES_Encode(QByteArray& sCode, const QString& sKey, QByteArray& bReturn) const;
    void DES_Decode(QByteArray& sCode, const QString& sKey, QByteArray& bReturn) const;

private:
    using Subkeys = std::array<uint64_t, 16>;
    Subkeys Schedule(const QString& sKey) const;
    uint32_t F(uint32_t r, uint64_t k) const;
    uint64_t EncodeBlock(uint64_t block, const Subkeys& keys) const;
    uint64_t DecodeBlock(uint64_t block, const Subkeys& keys) const;
    template <typename BlockFn>
    void Run(QByteArray& sCode, const QString& sKey, QByteArray& bReturn, BlockFn fn) const;

    std::array<uint8_t, 64> ip_, fp_;
    std::array<uint8_t, 48> e_, pc2_;
    std::array<uint8_t, 32> p_;
    std::array<uint8_t, 56> pc1_;
    std::array<uint8_t, 16> shifts_;
    std::array<std::array<uint8_t, 64>, 8> sbox_;  // column by column: index = 4 * column + row
};

}  // namespace bv
