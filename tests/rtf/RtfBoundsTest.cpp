// SPDX-License-Identifier: GPL-3.0-or-later
// RTF from elsewhere may claim any counts and nest without end: the reader
// keeps the document within the input's size and returns.
#include "PictureTestUtil.h"
#include "RtfReader.h"

#include <QHash>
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
        {"PictureClaimsHugeGoalAndScale",
         "{\\rtf1\\ansi{\\pict\\emfblip\\picwgoal2147483647\\pichgoal2147483647\\picscalex2147483647"
         "\\picscaley2147483647 " +
             QByteArray(64, 'a') + "}\\par}"},
        {"PictureClaimsHugePixels",
         "{\\rtf1\\ansi{\\pict\\pngblip " + rtftest::pngClaiming(100000, 100000).toHex() + "}\\par}"},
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

// Pictures claim sizes in their header and in their group: the pixels the
// reader decodes stay within a fixed multiple of the input, and a picture
// it will not decode is still kept, as a placeholder.
std::vector<RtfClaim> pictureClaims()
{
    const QByteArray opaque(26, '\x07');
    QByteArray many = "{\\rtf1\\ansi ";
    for (int i = 0; i < 1000; ++i)
        many += "{\\pict\\wmetafile8\\picwgoal31680\\pichgoal31680 " + opaque.toHex() + "}";
    many += "}";
    return {
        {"PngClaimsTenGigapixels",
         "{\\rtf1\\ansi{\\pict\\pngblip " + rtftest::pngClaiming(100000, 100000).toHex() + "}}"},
        {"PngClaimsMoreThanItsDataCanHold",
         "{\\rtf1\\ansi{\\pict\\pngblip " + rtftest::pngClaiming(2000, 2000).toHex() + "}}"},
        {"PngBinaryClaimsTenGigapixels", "{\\rtf1\\ansi{\\pict\\pngblip\\bin" +
                                             QByteArray::number(rtftest::pngClaiming(100000, 100000).size()) +
                                             " " + rtftest::pngClaiming(100000, 100000) + "}}"},
        {"JpegClaimsFourGigapixels",
         "{\\rtf1\\ansi{\\pict\\jpegblip " + rtftest::jpegClaiming(65000, 65000).toHex() + "}}"},
        {"AThousandPlaceholdersOfTheLargestSize", many},
    };
}

class PictureBounds : public ::testing::TestWithParam<RtfClaim> {};

TEST_P(PictureBounds, DecodeNoMoreThanTheInputCanHold)
{
    const QByteArray& bytes = GetParam().bytes;
    QTextDocument doc;
    rtf::readDocument(bytes, &doc);
    const auto shown = rtftest::pictures(doc);
    ASSERT_FALSE(shown.empty()) << "the picture is kept";
    QHash<QString, qint64> images;
    for (const auto& p : shown) {
        images.insert(p.name, p.image.sizeInBytes());
        EXPECT_LE(p.size.width(), rtftest::px(rtf::kMaxPictureTwips));
        EXPECT_LE(p.size.height(), rtftest::px(rtf::kMaxPictureTwips));
    }
    qint64 total = 0;
    for (qint64 n : images)
        total += n;
    EXPECT_LE(total, rtf::kMaxPixelBytesPerDataByte * bytes.size());
    // None of them is decoded: each is shown as the placeholder.
    for (const auto& p : shown)
        EXPECT_EQ(p.name, QString::fromLatin1(rtf::kPlaceholderName));
}

INSTANTIATE_TEST_SUITE_P(Claims, PictureBounds, ::testing::ValuesIn(pictureClaims()),
                         [](const auto& info) { return std::string(info.param.name); });

// A whole, valid PNG of one grey: it packs far better than any picture
// worth its pixels, so one of these is the smallest input that makes the
// reader allocate the most.
QByteArray greyPng(int side)
{
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(128);
    return rtftest::encoded(image, "PNG");
}

TEST(PictureBounds, AWholePictureThatUnpacksBeyondTheBoundIsNotDecoded)
{
    const int side = 3000;
    const QByteArray png = greyPng(side);
    const qint64 pixelBytes = qint64(side) * side * 4;
    // Beyond the bound on pixels per byte of data, within the bound on size.
    ASSERT_GT(pixelBytes, rtf::kMaxPixelBytesPerDataByte * png.size());
    ASSERT_LE(pixelBytes, rtf::kMaxPictureBytes);
    ASSERT_EQ(QImage::fromData(png).size(), QSize(side, side)) << "a picture Qt itself decodes";
    QTextDocument doc;
    rtf::readDocument("{\\rtf1\\ansi{\\pict\\pngblip " + png.toHex() + "}}", &doc);
    const auto shown = rtftest::pictures(doc);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, QString::fromLatin1(rtf::kPlaceholderName));
    EXPECT_LE(shown[0].image.sizeInBytes(), rtf::kMaxPixelBytesPerDataByte * png.size());
}

TEST(PictureBounds, TheSamePictureWithinTheBoundIsDecoded)
{
    const int side = 60;
    const QByteArray png = greyPng(side);
    ASSERT_LE(qint64(side) * side * 4, rtf::kMaxPixelBytesPerDataByte * png.size());
    QTextDocument doc;
    rtf::readDocument("{\\rtf1\\ansi{\\pict\\pngblip " + png.toHex() + "}}", &doc);
    const auto shown = rtftest::pictures(doc);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].name, QString::fromLatin1(rtf::kPlaceholderName));
    EXPECT_EQ(shown[0].image.size(), QSize(side, side));
}

} // namespace
