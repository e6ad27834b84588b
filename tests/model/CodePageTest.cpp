// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodePage.h"

#include <gtest/gtest.h>

// Checks the conversion between single-byte text and QString in both directions: the 256 byte
// values survive a round trip, high bytes decode as Windows-1252, and a character the code page
// lacks turns into a question mark.
TEST(CodePage, EveryByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = CodePage::toUnicode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(CodePage::fromUnicode(text), all);
    EXPECT_TRUE(CodePage::canEncode(text));
}

TEST(CodePage, HighBytesAreWindows1252NotLatin1)
{
    EXPECT_EQ(CodePage::toUnicode(QByteArray("\x80\x93\x94\x9f", 4)),
              QString::fromUtf8("\u20ac\u201c\u201d\u0178"));
    EXPECT_EQ(CodePage::toUnicode(QByteArray("\xe9", 1)), QString::fromUtf8("\u00e9"));
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach)
{
    // U+1F600 takes two QChars, a surrogate pair, yet may yield just one '?', so the replacement
    // has to count characters and not QChars.
    const QString text = QString::fromUtf8("a\u0416b\U0001F600c");
    EXPECT_FALSE(CodePage::canEncode(text));
    EXPECT_EQ(CodePage::fromUnicode(text), QByteArray("a?b?c"));
}
