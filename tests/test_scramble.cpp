// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/support/qtprint.h"

#include "platform/error.h"
#include "security/scramble.h"
#include "security/storedtexts.h"

namespace bv {
namespace {

QString Codes(std::initializer_list<int> codes) {
    QString s;
    for (int c : codes) s.append(QChar(char16_t(c)));
    return s;
}

// Texts of every length 0..255 over the whole byte range.
QString SampleText(int length) {
    QString s;
    for (int i = 0; i < length; ++i) s.append(QChar(char16_t((i * 37 + length) % 256)));
    return s;
}

TEST(Scramble, WorkedExample) {
    EXPECT_EQ(ScrambleText(QStringLiteral("abc")), Codes({0x62, 0x60, 0x62}));
    EXPECT_EQ(UnscrambleText(Codes({0x62, 0x60, 0x62})), QStringLiteral("abc"));
    EXPECT_EQ(ScrambleText(QStringLiteral("a")), Codes({0x60}));
    EXPECT_EQ(UnscrambleText(QStringLiteral("a")), Codes({0x60}));
    EXPECT_EQ(ScrambleText(QString()), QString());
    EXPECT_EQ(UnscrambleText(QString()), QString());
}

TEST(Scramble, EachTransformUndoesTheOtherUpTo255Characters) {
    for (int n = 0; n <= 255; ++n) {
        const QString t = SampleText(n);
        ASSERT_EQ(UnscrambleText(ScrambleText(t)), t) << n;
        ASSERT_EQ(ScrambleText(UnscrambleText(t)), t) << n;
    }
}

TEST(Scramble, A256CharacterTextIsAnInvalidArgument) {
    const QString t(256, QLatin1Char('a'));
    for (auto transform : {&ScrambleText, &UnscrambleText}) {
        try {
            transform(t);
            FAIL() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), kErrInvalidArgument);
        }
    }
}

TEST(DigitText, DecodesWhatWasEncodedWithAndWithoutFiller) {
    const QString plain = QStringLiteral("https://example.org/a?b=1&c=~%20Z");
    EXPECT_EQ(DecodeDigitText(EncodeDigitText(plain, -1), 0), plain);
    EXPECT_EQ(DecodeDigitText(EncodeDigitText(plain, 4), 1), plain);
    // Filler 1 on an odd length ignores the last, odd-position character.
    EXPECT_EQ(DecodeDigitText(EncodeDigitText(plain, 4) + QLatin1Char('9'), 1), plain);
    EXPECT_EQ(DecodeDigitText(QString(), 1), QString());
    EXPECT_EQ(DecodeDigitText(QString(), 0), QString());
}

TEST(DigitText, HundredDecodesWithoutTheHighStep) {
    // 100 decodes through v - 51 alone (49), 458 through v - 357 - 51 (50); both
    // are XORed with the same key mask, so their XOR is 49 ^ 50 whatever it is.
    const int low = DecodeDigitText(QStringLiteral("3100"), 0).at(0).unicode();
    const int high = DecodeDigitText(QStringLiteral("3458"), 0).at(0).unicode();
    EXPECT_EQ(low ^ high, 49 ^ 50);
    // 101 goes through the high step and lands below zero.
    EXPECT_THROW(DecodeDigitText(QStringLiteral("3101"), 0), RuntimeError);
}

TEST(DigitText, MalformedInputRaisesAnError) {
    for (const char* bad : {"x", "3", "31", "3a00", "9999999999", "2-1", " 3100"}) {
        try {
            DecodeDigitText(QString::fromLatin1(bad), 0);
            FAIL() << bad;
        } catch (const RuntimeError& e) {
            EXPECT_TRUE(e.Number() == kErrTypeMismatch || e.Number() == kErrInvalidArgument) << bad;
        }
    }
    // Keys are read up to position k + 11 of the 562-character table.
    EXPECT_NO_THROW(EncodeDigitText(QString(551, QLatin1Char('a')), -1));
    EXPECT_THROW(EncodeDigitText(QString(552, QLatin1Char('a')), -1), RuntimeError);
}

TEST(StoredTexts, UnscrambleToTheirPlainValues) {
    EXPECT_EQ(stored::DataFolderName(), QStringLiteral(".brackenvale"));
    EXPECT_EQ(stored::DatabaseFileName(), QStringLiteral("/folders.db"));
    EXPECT_EQ(stored::TemplateFileName(), QStringLiteral("/brackenvale-template.db"));
    EXPECT_EQ(stored::MasterPasswordQuery(), QStringLiteral("select VAL1 from REGB where ID1=101"));
    EXPECT_EQ(stored::StateColumn(), QStringLiteral("STATUS"));
    EXPECT_EQ(stored::KeyComparison(), QStringLiteral("RKEY = "));
    EXPECT_EQ(stored::HelpAddress(), QStringLiteral("GlimmerdockOverView.htm"));
    EXPECT_EQ(stored::WebSiteLink(), QStringLiteral("https://brackenvale.sourceforge.io/"));
    EXPECT_EQ(stored::HelpContentsLink(),
              QStringLiteral("https://brackenvale.sourceforge.io/help/index.html"));
}

}  // namespace
}  // namespace bv
