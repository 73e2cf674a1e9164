// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/support/qtprint.h"

#include "platform/error.h"
#include "security/cipher.h"
#include "security/classsc4.h"
#include "startup/state.h"

namespace bv {
namespace {

// Turns hex text from the vectors into raw bytes.
QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

// Published DES known answers (key, plain, standard cipher) with the answer
// of this variant, which leaves the halves unexchanged after round sixteen:
// for a standard output C it gives FP(swap(IP(C))).
struct Vector {
    // Each member is hex text for eight bytes: the key, the plain block, the published cipher, and
    // what DES_Encode returns.
    const char* key;
    const char* plain;
    const char* standard;
    const char* variant;
};

const Vector kVectors[] = {
    {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405", "4AD423A80F05780A"},
    {"0E329232EA6D0D73", "8787878787878787", "0000000000000000", "0000000000000000"},
    {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815", "3F580D45648E842A"},
    {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900", "6AF45ADAEE32E600"},
    {"0000000000000000", "0000000000000000", "8CA64DE9C1B123A7", "4C598ED6C272135B"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "7359B2163E4EDC58", "B3A671293D8DECA4"},
};

// Every vector must encode to its variant answer and decode back to the plain block.
TEST(ClassSC4, MatchesTheKnownAnswersOfTheVariant) {
    const ClassSC4 sc4;
    for (const Vector& v : kVectors) {
        // fromLatin1 maps each byte to one character of the same value (for example, 0xF1 becomes
        // U+00F1), so each key byte stays a single character.
        const QString key = QString::fromLatin1(Hex(v.key));
        QByteArray plain = Hex(v.plain), cipher, back;
        sc4.DES_Encode(plain, key, cipher);
        EXPECT_EQ(cipher.toHex().toUpper(), QByteArray(v.variant)) << v.key;
        sc4.DES_Decode(cipher, key, back);
        EXPECT_EQ(back, Hex(v.plain)) << v.key;
    }
}

// DES_Encode fills the caller's own array with NULs up to a multiple of eight: "abcde" becomes
// eight bytes, three of them NUL. An array of exactly eight bytes is left at eight.
TEST(ClassSC4, PadsTheCallersArrayInPlace) {
    const ClassSC4 sc4;
    QByteArray code("abcde"), out;
    sc4.DES_Encode(code, QStringLiteral("k"), out);
    EXPECT_EQ(code, QByteArray("abcde\0\0\0", 8));
    EXPECT_EQ(out.size(), 8);

    QByteArray exact("12345678"), out2;
    sc4.DES_Encode(exact, QStringLiteral("k"), out2);
    EXPECT_EQ(exact.size(), 8);
    // Only the first eight key bytes count.
    QByteArray again("12345678"), out3;
    // "k" alone gives the same block as "k" followed by seven NULs and a tail. A short key
    // therefore acts as if NUL-filled, and characters past the eighth are ignored.
    sc4.DES_Encode(again, QStringLiteral("k\0\0\0\0\0\0\0tail"), out3);
    EXPECT_EQ(out2, out3);
}

// master is the Master-kind encryption of "47251". Card-kind calls take it to derive their key.
class CipherTest : public ::testing::Test {
protected:
    // The stored form of the password in use, which the card key follows.
    const QString master = EncryptText(QStringLiteral("47251"), CipherKind::Master);
};

// Each padded byte becomes three digits. "a" and "12345678" both pad to eight bytes, giving 24
// digits; nine or sixteen characters give sixteen bytes, giving 48. The empty text goes through
// the marker and yields 96 digits, thirty-two bytes.
TEST_F(CipherTest, DigitTextLengthFollowsThePaddedBytes) {
    for (auto kind : {CipherKind::Master, CipherKind::Card}) {
        EXPECT_EQ(EncryptText(QStringLiteral("a"), kind, master).size(), 24);
        EXPECT_EQ(EncryptText(QStringLiteral("12345678"), kind, master).size(), 24);
        EXPECT_EQ(EncryptText(QStringLiteral("123456789"), kind, master).size(), 48);
        EXPECT_EQ(EncryptText(QString(16, QLatin1Char('x')), kind, master).size(), 48);
        EXPECT_EQ(EncryptText(QString(), kind, master).size(), 96);
    }
    const QString digits = EncryptText(QStringLiteral("secret"), CipherKind::Master);
    // Every three-digit group lies between 100 and 355, a span of exactly 256 values, one per byte
    // value.
    for (qsizetype i = 0; i < digits.size(); i += 3) {
        const int group = digits.mid(i, 3).toInt();
        EXPECT_TRUE(group >= 100 && group <= 355) << group;
    }
}

// Decryption keeps the fill NULs. "abc" comes back with five NULs. "pässwörd" is ten UTF-8 bytes,
// padded to sixteen, so it returns its eight characters plus six NULs.
TEST_F(CipherTest, RoundTripKeepsTheFillNuls) {
    struct Case {
        QString plain;
        QString decrypted;
    };
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("abc") + QString(5, QChar(0))},
        {QStringLiteral("12345678"), QStringLiteral("12345678")},
        {QStringLiteral("0123456789abcdef"), QStringLiteral("0123456789abcdef")},
        {QStringLiteral("pässwörd"), QStringLiteral("pässwörd") + QString(6, QChar(0))},
    };
    for (auto kind : {CipherKind::Master, CipherKind::Card})
        for (const Case& c : cases)
            EXPECT_EQ(DecryptText(EncryptText(c.plain, kind, master), kind, master), c.decrypted)
                << c.plain;
}

// The empty text enciphers exactly like EmptyTextMarker, and that marker deciphers to an empty
// string. Text that merely starts with the marker, here followed by "tail", also comes back empty.
TEST_F(CipherTest, EmptyTextGoesThroughTheMarker) {
    const QString empty = EncryptText(QString(), CipherKind::Master);
    EXPECT_EQ(empty, EncryptText(EmptyTextMarker, CipherKind::Master));
    EXPECT_EQ(DecryptText(empty, CipherKind::Master), QString());
    EXPECT_EQ(
        DecryptText(EncryptText(EmptyTextMarker + QStringLiteral("tail"), CipherKind::Card, master),
                    CipherKind::Card, master),
        QString());
}

// The same text and kind always give the same digits. Switching to Card or changing the case of
// one letter changes them.
TEST_F(CipherTest, SameTextSameDigitsAndKindsDiffer) {
    const QString a = EncryptText(QStringLiteral("open sesame"), CipherKind::Master);
    EXPECT_EQ(a, EncryptText(QStringLiteral("open sesame"), CipherKind::Master));
    EXPECT_NE(a, EncryptText(QStringLiteral("open sesame"), CipherKind::Card, master));
    EXPECT_NE(a, EncryptText(QStringLiteral("open sesamE"), CipherKind::Master));
}

// Passwords sharing their last eight characters give the same card key, and so the same card
// digits. Changing the last character changes the key. "abc" and "xabc" are both shorter than
// eight, so the extra "x" falls inside the part that counts.
TEST_F(CipherTest, CardKeyFollowsTheLastEightCharactersOfTheMasterPassword) {
    auto cardKeyFor = [](const QString& password) {
        return CardKey(EncryptText(password, CipherKind::Master)).left(8);  // DES reads eight bytes
    };
    EXPECT_EQ(cardKeyFor(QStringLiteral("first-12345678")),
              cardKeyFor(QStringLiteral("other12345678")));
    EXPECT_NE(cardKeyFor(QStringLiteral("first-12345678")),
              cardKeyFor(QStringLiteral("first-12345679")));
    EXPECT_NE(cardKeyFor(QStringLiteral("abc")), cardKeyFor(QStringLiteral("xabc")));

    const QString card =
        EncryptText(QStringLiteral("bank pin"), CipherKind::Card,
                    EncryptText(QStringLiteral("first-12345678"), CipherKind::Master));
    EXPECT_EQ(EncryptText(QStringLiteral("bank pin"), CipherKind::Card,
                          EncryptText(QStringLiteral("zz12345678"), CipherKind::Master)),
              card);
}

// A non-digit or a minus sign in a group gives a type mismatch. A group below 100 or above 355 is
// an overflow, and so is a length that is not a multiple of three: eight digits leave a last group
// "10".
TEST_F(CipherTest, MalformedDigitTextsRaiseTheCiphersErrors) {
    struct Case {
        const char* digits;
        int number;
    };
    const Case cases[] = {
        {"1a0100100100100100100100", kErrTypeMismatch},
        {"-10100100100100100100100", kErrTypeMismatch},
        {"099100100100100100100100", kErrOverflow},
        {"356100100100100100100100", kErrOverflow},
        {"10010010", kErrOverflow},  // a short last group
    };
    for (const Case& c : cases) {
        try {
            DecryptText(QString::fromLatin1(c.digits), CipherKind::Master);
            // Reached only when DecryptText did not throw.
            ADD_FAILURE() << c.digits;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), c.number) << c.digits;
        }
    }
}

// 32760 characters are accepted; one more throws RuntimeError.
TEST_F(CipherTest, OversizedTextIsAnOverflow) {
    EXPECT_NO_THROW(EncryptText(QString(32760, QLatin1Char('a')), CipherKind::Card, master));
    EXPECT_THROW(EncryptText(QString(32761, QLatin1Char('a')), CipherKind::Card, master),
                 RuntimeError);
}

}  // namespace
}  // namespace bv
