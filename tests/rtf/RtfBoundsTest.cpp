// RTF from elsewhere may claim any counts and nest without end: the reader
// keeps the document within the input's size and returns.
#include "RtfReader.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

struct RtfClaim {
    const char* name;
    QByteArray bytes;
};

void PrintTo(const RtfClaim& p, std::ostream* os)
{
    *os << p.name;
}

std::vector<RtfClaim> rtfClaims()
{
    return {
        {"BinaryClaimsTwoGigabytes", "{\\rtf1\\ansi a\\bin2147483647 xyz}"},
        {"NegativeBinary", "{\\rtf1\\ansi a\\bin-2147483648 xyz\\par}"},
        {"SkipCountClaimsTwoGigabytes", "{\\rtf1\\ansi\\uc2147483647\\u8364 abc\\u8364 d\\par}"},
        {"FontSizeAndNumberOverflow", "{\\rtf1\\ansi\\fs99999999999999999999\\f99999999999 big\\par}"},
        {"ColourIndexBeyondTheTable",
         "{\\rtf1\\ansi{\\colortbl;\\red1;}\\cf2147483647\\highlight2147483647 x\\par}"},
        {"NestingAHundredThousandDeep",
         "{\\rtf1\\ansi " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "}"},
        {"ClosingBracesOnly", "{\\rtf1\\ansi x" + QByteArray(100000, '}') + "y\\par}"},
        {"ThousandsOfTabStops", "{\\rtf1\\ansi" + QByteArray("\\tx1").repeated(20000) + " x\\par}"},
        {"ThousandsOfParagraphs", "{\\rtf1\\ansi" + QByteArray("\\par").repeated(20000) + "}"},
        {"ObjectMarkWithoutAnObject", "{\\rtf1\\ansi a\\u-4?b\\u65532?c\\par}"},
        {"UnicodeOutOfRange", "{\\rtf1\\ansi\\u2147483647?\\u-2147483648?\\u65536?\\par}"},
    };
}

class RtfBounds : public ::testing::TestWithParam<RtfClaim> {};

TEST_P(RtfBounds, ReadsWithinTheInputsSize)
{
    const QByteArray& bytes = GetParam().bytes;
    QTextDocument doc;
    rtf::readDocument(bytes, &doc);
    EXPECT_LE(doc.characterCount(), bytes.size() + 1);
    EXPECT_LE(doc.blockCount(), bytes.size() + 1);
    // Laid out as a card shows it, at a card's width: a finite page.
    doc.setTextWidth(400);
    const QSizeF size = doc.size();
    EXPECT_GT(size.height(), 0);
    EXPECT_LT(size.height(), 1e7);
}

INSTANTIATE_TEST_SUITE_P(Claims, RtfBounds, ::testing::ValuesIn(rtfClaims()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
