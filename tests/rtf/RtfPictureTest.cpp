// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures in card sides: shown in the box at their size, and written back
// so that reading the RTF again gives the same picture.
#include "PictureTestUtil.h"
#include "RtfTestUtil.h"

#include <QTextCursor>

using namespace rtftest;

namespace {

// Follows pictures from RTF into a document and back out, checking the size, pixels, placeholder
// and stored RTF group of what arrives. Most tests read a small RTF text, look at the result
// through pictures(), change the document with a cursor, write it, and read the output into a
// fresh document for comparison. Tables of cases drive the parameterized tests; the last tests
// start from images put in through Qt or resized there. In the text a picture counts as one
// character, U+FFFC, which kMark holds.
const QString kMark(QChar::ObjectReplacementCharacter);

// This goes through Qt's own decoder and not the RTF reader, which makes it an independent
// reference for the pixels.
QImage fixtureImage(const char* name)
{
    return QImage::fromData(fixture(name));
}

QByteArray pngHex(const QImage& image)
{
    return hexOf(encoded(image, "PNG"));
}

// Twenty-four bytes no reader here can show, as hex.
const QByteArray kOpaque = "010009000003b20000000200190000000000050000000b020000";

// The cast matters where char is signed: 0xE9 would be negative there and pass as smaller than
// 0x7F.
bool asciiOnly(const QByteArray& rtf)
{
    return std::all_of(rtf.begin(), rtf.end(), [](char c) { return static_cast<unsigned char>(c) < 0x7F; });
}

// --- Pictures from a word processor -----------------------------------

struct FixtureCase {
    const char* file;
    const char* picture; // the picture LibreOffice was given
    int twipsW, twipsH;  // the size it was shown at
    // Picks the name of the test case, Png or Jpeg; the checks themselves are the same for both.
    bool lossless;
};

// GoogleTest finds this overload by the argument's type and prints the file name for a case, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const FixtureCase& c, std::ostream* os)
{
    *os << c.file;
}

class LibreOfficePictures : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(LibreOfficePictures, ShowTheirPictureAtItsSizeAmongTheText)
{
    QTextDocument doc;
    const QString text = read(fixture(GetParam().file), doc);
    // The final \par adds no line break, and the picture takes up exactly one character between
    // the two spaces.
    EXPECT_EQ(text, "Before " + kMark + " after\r\nWhat is this?");
    // The word-processor form is shown; its older twin is not.
    const auto shown = pictures(doc);
    // A size of 2 would mean that the \nonshppict copy was read as well. The ASSERT also guards
    // the indexing below.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].name, QString::fromLatin1(rtf::kPlaceholderName));
    // The expected size comes in twips, 1440 to the inch: 1728 by 1152 is 1.2 by 0.8 inches.
    EXPECT_DOUBLE_EQ(shown[0].size.width(), px(GetParam().twipsW));
    EXPECT_DOUBLE_EQ(shown[0].size.height(), px(GetParam().twipsH));
    // The pixels are the picture's own: Qt's decoder of the same file.
    EXPECT_TRUE(samePixels(shown[0].image, fixtureImage(GetParam().picture)));
    // The group is the picture's own RTF, from its opening brace to the closing one, kept so that
    // the writer can put it out again.
    EXPECT_TRUE(shown[0].group.startsWith("{\\pict")) << shown[0].group.left(40).constData();
    EXPECT_TRUE(shown[0].group.endsWith("}"));
    EXPECT_FALSE(shown[0].group.contains("wmetafile")) << "the nonshppict twin was taken";
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LibreOfficePictures,
    ::testing::Values(FixtureCase{"libreoffice_png.rtf", "picture_red.png", 1728, 1152, true},
                      FixtureCase{"libreoffice_jpeg.rtf", "picture_shot.jpg", 1133, 708, false}),
    [](const auto& info) { return std::string(info.param.lossless ? "Png" : "Jpeg"); });

// --- Read, write, read -----------------------------------------------

struct RoundTripCase {
    // Becomes part of the test's name, so it has to be unique in the list and made of letters,
    // digits or underscores.
    const char* name;
    QByteArray rtf;
};

void PrintTo(const RoundTripCase& c, std::ostream* os)
{
    *os << c.name;
}

// The cases are built when the tests are registered, before a test body runs, so the fixture files
// are read and the images encoded at that point.
std::vector<RoundTripCase> roundTrips()
{
    const QImage image = patternImage(40, 30);
    const QByteArray png = encoded(image, "PNG");
    const QByteArray jpeg = encoded(image, "JPEG");
    // The image is 40 by 30 pixels, which is 600 by 450 twips at 15 twips a pixel. The goal of 900
    // by 600 therefore differs from the natural size in both scale and shape, while the JPEG goal
    // matches it. In the binary case the space after the \bin count ends the control word and is
    // not one of the counted bytes.
    return {
        {"PngHex", "{\\rtf1\\ansi a{\\pict\\pngblip\\picw40\\pich30\\picwgoal900\\pichgoal600 " +
                       pngHex(image) + "}b\\par}"},
        {"JpegHex",
         "{\\rtf1\\ansi a{\\pict\\jpegblip\\picwgoal600\\pichgoal450\r\n" + hexOf(jpeg) + "}b\\par}"},
        {"PngBinary", "{\\rtf1\\ansi a{\\pict\\pngblip\\picwgoal900\\pichgoal600\\bin" +
                          QByteArray::number(png.size()) + " " + png + "}b\\par}"},
        {"TwoPicturesOneAfterTheOther", "{\\rtf1\\ansi {\\pict\\pngblip " + pngHex(image) +
                                            "}{\\pict\\pngblip " + pngHex(image) + "}\\par}"},
        {"PictureAloneInItsParagraph", "{\\rtf1\\ansi{\\pict\\pngblip\\picscalex200\\picscaley50 " +
                                           pngHex(image) + "}\\par\\b What animal?\\par}"},
        {"PictureInBoldText", "{\\rtf1\\ansi\\b x{\\pict\\pngblip " + pngHex(image) + "}y\\b0\\par}"},
        {"WordProcessorPair",
         "{\\rtf1\\ansi x{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn a}{\\sv b}}}\\pngblip " + pngHex(image) +
             "}}{\\nonshppict{\\pict\\wmetafile8 " + kOpaque + "}}y\\par}"},
        {"Undecodable", "{\\rtf1\\ansi x{\\pict\\wmetafile8\\picw2540\\pich1270 " + kOpaque + "}y\\par}"},
        {"LibreOfficePng", fixture("libreoffice_png.rtf")},
        {"LibreOfficeJpeg", fixture("libreoffice_jpeg.rtf")},
    };
}

class PictureRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// As a card side that the author edits: read, changed, written, read.
TEST_P(PictureRoundTrip, WrittenAfterAnEditReadsBackToTheSamePictures)
{
    QTextDocument doc;
    const QString text = read(GetParam().rtf, doc);
    const auto before = pictures(doc);
    // With no pictures the loop below would compare nothing and pass.
    ASSERT_FALSE(before.empty());
    QTextCursor c(&doc);
    // The edit goes behind the last picture, so the expected text is the old one with the typed
    // words appended.
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral(" typed"));

    const QByteArray out = rtf::writeDocument(&doc);
    EXPECT_TRUE(asciiOnly(out));
    QTextDocument back;
    EXPECT_EQ(read(out, back), text + " typed");
    const auto after = pictures(back);
    ASSERT_EQ(after.size(), before.size()) << out.left(400).constData();
    // Indexing both lists is sound because the ASSERT above has stopped the test if their lengths
    // differ.
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].size, before[i].size) << i;
        EXPECT_EQ(after[i].name, before[i].name) << i;
        EXPECT_EQ(after[i].image.size(), before[i].image.size()) << i;
        EXPECT_EQ(after[i].image, before[i].image) << i;
        // Written once more it does not drift.
        EXPECT_EQ(after[i].group, before[i].group) << i;
    }
    // Writing has reached a fixed point: the document read from the output gives the same bytes
    // again.
    EXPECT_EQ(rtf::writeDocument(&back), out);
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureRoundTrip, ::testing::ValuesIn(roundTrips()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Pictures this system cannot decode -------------------------------

struct KeptCase {
    const char* name;
    // The whole picture group as it stands in the input, line breaks included, since it is
    // searched for unchanged in the output.
    QByteArray group;
    // The size the placeholder must take, worked out from the size words in the group.
    int twipsW, twipsH;
};

void PrintTo(const KeptCase& c, std::ostream* os)
{
    *os << c.name;
}

class UndecodablePictures : public ::testing::TestWithParam<KeptCase> {};

TEST_P(UndecodablePictures, ShowAPlaceholderAndAreWrittenBackByteForByte)
{
    const QByteArray& group = GetParam().group;
    QTextDocument doc;
    // The placeholder stands in the text as a normal picture does, so the words around it keep
    // their places.
    EXPECT_EQ(read("{\\rtf1\\ansi Before " + group + " after\\par}", doc), "Before " + kMark + " after");
    const auto shown = pictures(doc);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, QString::fromLatin1(rtf::kPlaceholderName));
    // A name alone would not do: the image behind it has to be found as a resource of this
    // document.
    EXPECT_FALSE(shown[0].image.isNull()) << "the placeholder is in the document";
    EXPECT_DOUBLE_EQ(shown[0].size.width(), px(GetParam().twipsW));
    EXPECT_DOUBLE_EQ(shown[0].size.height(), px(GetParam().twipsH));
    EXPECT_EQ(shown[0].group, group);

    QTextCursor c(&doc);
    // The change is made away from the picture, so its group has no reason to differ in the
    // output.
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral("!"));
    const QByteArray out = rtf::writeDocument(&doc);
    EXPECT_TRUE(out.contains(group)) << out.constData();
    QTextDocument back;
    read(out, back);
    ASSERT_EQ(pictures(back).size(), 1u);
    EXPECT_EQ(pictures(back)[0].group, group);
    EXPECT_EQ(pictures(back)[0].size, shown[0].size);
}

// Where there is a goal, it gives the size. Without one, metafile sizes are hundredths of a
// millimetre: 2540 is 25.4 mm, one inch or 1440 twips, and 1270 is 720. The enhanced metafile then
// applies its scales, 50 percent of 1440 giving 720 and 200 percent of 720 giving 1440. For
// \macpict the numbers are points, so 72 by 36 is 1440 by 720. With nothing to go by, the
// placeholder is an inch square.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UndecodablePictures,
    ::testing::Values(
        KeptCase{"WindowsMetafile",
                 "{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720 " + kOpaque + "}", 1440,
                 720},
        KeptCase{"EnhancedMetafileOverLines",
                 "{\\pict{\\*\\picprop{\\sp{\\sn wzName}{\\sv Chart}}}\\picscalex50\\picscaley200\\picw2540"
                 "\\pich1270\\emfblip\r\n" +
                     kOpaque.left(20) + "\r\n" + kOpaque.mid(20) + "\n}",
                 720, 1440},
        KeptCase{"QuickDraw", "{\\pict\\macpict\\picw72\\pich36 " + kOpaque + "}", 1440, 720},
        KeptCase{"DamagedPng", "{\\pict\\pngblip\\picwgoal300\\pichgoal200 89504e470d0a1a0a" + kOpaque + "}",
                 300, 200},
        KeptCase{"NoKindNamed", "{\\pict\\picwgoal500\\pichgoal400 " + kOpaque + "}", 500, 400},
        KeptCase{"NothingAboutItsSize", "{\\pict\\emfblip{\\*\\blipuid 0123456789abcdef}" + kOpaque + "}",
                 1440, 1440}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST can share the suite name with the parameterized one, because that one is registered
// under the prefix Kinds.
TEST(UndecodablePictures, BinaryDataIsKeptAsHexSoTheRtfStaysAscii)
{
    // The bytes hold a NUL, both braces and a backslash. A reader that ignored the \bin count
    // would end the group at the first brace.
    static const char bytes[] = "\x01\x00\x09\x00}{\\\xff\xfe\x80 0123456789abcdef";
    // The length is passed because the data has NULs inside; the 1 taken off is the literal's own
    // terminating NUL.
    const QByteArray raw(bytes, sizeof bytes - 1);
    const QByteArray group = "{\\pict\\wmetafile8\\picwgoal600\\pichgoal400\\bin" +
                             QByteArray::number(raw.size()) + " " + raw + "}";
    QTextDocument doc;
    EXPECT_EQ(read("{\\rtf1\\ansi a" + group + "b\\par}", doc), "a" + kMark + "b");
    ASSERT_EQ(pictures(doc).size(), 1u);
    const QByteArray kept = pictures(doc)[0].group;
    EXPECT_TRUE(asciiOnly(kept));
    EXPECT_FALSE(kept.contains("\\bin"));
    // The digits have to stand in one unbroken lower-case run, as toHex gives them.
    EXPECT_TRUE(kept.contains(raw.toHex())) << kept.constData();
    EXPECT_TRUE(kept.startsWith("{\\pict\\wmetafile8\\picwgoal600\\pichgoal400 "));

    QTextCursor c(&doc);
    // A new cursor stands at position 0, so the mark lands in front of the text.
    c.insertText(QStringLiteral(">"));
    const QByteArray out = rtf::writeDocument(&doc);
    EXPECT_TRUE(asciiOnly(out));
    QTextDocument back;
    EXPECT_EQ(read(out, back), ">a" + kMark + "b");
    ASSERT_EQ(pictures(back).size(), 1u);
    EXPECT_EQ(pictures(back)[0].group, kept);
    EXPECT_EQ(pictures(back)[0].size, QSizeF(px(600), px(400)));
}

TEST(UndecodablePictures, TooLittleDataToBeAPictureIsLeftOutAsBefore)
{
    // Two hex digits make a byte, so this picture has three bytes. The next two checks sit on
    // either side of the limit: one byte short of kMinPictureBytes drops the picture, exactly that
    // many keeps it.
    EXPECT_EQ(readText("{\\rtf1 a{\\pict\\wmetafile8 0102ff}b}"), "ab");
    EXPECT_EQ(readText("{\\rtf1 a{\\pict\\pngblip " + kOpaque.left(2 * (rtf::kMinPictureBytes - 1)) + "}b}"),
              "ab");
    EXPECT_EQ(readText("{\\rtf1 a{\\pict\\pngblip " + kOpaque.left(2 * rtf::kMinPictureBytes) + "}b}"),
              "a" + kMark + "b");
}

// --- The sizes a picture is shown at --------------------------------

struct SizeCase {
    const char* name;
    QByteArray words; // between \pict and the data
    // Chooses the data, a real PNG or kOpaque, and with it whether the picture or the placeholder
    // is expected.
    bool decodable;
    int twipsW, twipsH;
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class PictureSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PictureSizes, FollowTheGoalScaledAsTheBoxShowsText)
{
    const QImage image = patternImage(24, 16);
    const QByteArray data = GetParam().decodable ? pngHex(image) : kOpaque;
    QTextDocument doc;
    read("{\\rtf1\\ansi{\\pict" + GetParam().words + " " + data + "}\\par}", doc);
    const auto shown = pictures(doc);
    ASSERT_EQ(shown.size(), 1u);
    // Both sides are booleans: a name other than the placeholder's has to go with decodable data,
    // and the placeholder's with the rest.
    EXPECT_EQ(shown[0].name != QString::fromLatin1(rtf::kPlaceholderName), GetParam().decodable);
    EXPECT_DOUBLE_EQ(shown[0].size.width(), px(GetParam().twipsW));
    EXPECT_DOUBLE_EQ(shown[0].size.height(), px(GetParam().twipsH));
}

// Scales are percentages of the goal: 360 at 480 is 1728 and 240 at 50 is 120. Without a goal a
// pixel counts 15 twips, so \picw48 gives 720, and with no size words the image's own 24 by 16
// pixels give 360 by 240. A scale of 0 counts as 100. The limit of 22 inches is 22 * 1440 = 31680
// twips and holds for one side alone. A negative goal is passed over, so the height falls back to
// 16 * 15 = 240.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureSizes,
    ::testing::Values(
        SizeCase{"Goal", "\\pngblip\\picw24\\pich16\\picwgoal600\\pichgoal300", true, 600, 300},
        SizeCase{"GoalScaled",
                 "\\picscalex480\\picscaley50\\picw24\\pich16\\picwgoal360\\pichgoal240\\pngblip", true, 1728,
                 120},
        SizeCase{"PixelsWithoutGoal", "\\pngblip\\picw48\\pich32", true, 720, 480},
        SizeCase{"OnlyTheData", "\\pngblip", true, 360, 240},
        SizeCase{"ZeroScaleIsFullSize", "\\pngblip\\picscalex0\\picscaley0", true, 360, 240},
        SizeCase{"MetafileInHundredthsOfAMillimetre", "\\wmetafile8\\picw2540\\pich1270", false, 1440, 720},
        SizeCase{"MetafileGoal", "\\wmetafile8\\picw2540\\pich1270\\picwgoal1000\\pichgoal500", false, 1000,
                 500},
        SizeCase{"QuickDrawPoints", "\\macpict\\picw36\\pich72", false, 720, 1440},
        SizeCase{"NothingSaid", "\\emfblip", false, 1440, 1440},
        SizeCase{"HugeGoalKeptTo22Inches", "\\pngblip\\picwgoal2147483647\\pichgoal-5", true, 31680, 240},
        SizeCase{"HugeScaleKeptTo22Inches", "\\wmetafile8\\picwgoal100\\pichgoal100\\picscalex2147483647",
                 false, 31680, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Images the writer makes itself -----------------------------------

class WrittenImages : public ::testing::Test {
protected:
    // A document holding text and an image that did not come from RTF.
    QTextDocument doc;
    const QImage image = patternImage(40, 30);
    // A width of 0 leaves the format without a size. The resource URL and the format's name must
    // be the same string, since the document finds the image by it. The cursor moves on with each
    // insertion, which puts the picture between the two texts.
    void insert(double w, double h)
    {
        doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("mem:photo")), image);
        QTextCursor c(&doc);
        c.insertText(QStringLiteral("Look: "));
        QTextImageFormat f;
        f.setName(QStringLiteral("mem:photo"));
        if (w > 0) {
            f.setWidth(w);
            f.setHeight(h);
        }
        c.insertImage(f);
        c.insertText(QStringLiteral(" done"));
    }
};

TEST_F(WrittenImages, GoOutAsPngWithTheirSizesInLinesOfSensibleWidth)
{
    // One and a half times the natural 600 by 450 twips, so a writer that ignored the format's
    // size would be caught.
    insert(px(900), px(675));
    const QByteArray out = rtf::writeDocument(&doc);
    EXPECT_TRUE(asciiOnly(out));
    EXPECT_TRUE(out.contains("{\\pict\\pngblip\\picw40\\pich30\\picwgoal900\\pichgoal675"))
        << out.constData();
    // The hex data has to be broken over lines; 40 by 30 pixels in one line would be far longer
    // than this.
    for (const QByteArray& line : out.split('\n'))
        EXPECT_LE(line.size(), 140) << line.constData();
    QTextDocument back;
    EXPECT_EQ(read(out, back), "Look: " + kMark + " done");
    ASSERT_EQ(pictures(back).size(), 1u);
    EXPECT_EQ(pictures(back)[0].size, QSizeF(px(900), px(675)));
    EXPECT_TRUE(samePixels(pictures(back)[0].image, image));
}

TEST_F(WrittenImages, WithoutASizeOfTheirOwnAreShownAtTheirPixels)
{
    insert(0, 0);
    QTextDocument back;
    read(rtf::writeDocument(&doc), back);
    ASSERT_EQ(pictures(back).size(), 1u);
    EXPECT_EQ(pictures(back)[0].size,
              QSizeF(px(rtf::imagePixelsToTwips(40)), px(rtf::imagePixelsToTwips(30))));
}

TEST(WrittenPictures, AReadPictureGivenAnotherSizeIsWrittenAtThatSize)
{
    QTextDocument doc;
    read("{\\rtf1\\ansi{\\pict\\jpegblip\\picwgoal600\\pichgoal450 " +
             hexOf(encoded(patternImage(40, 30), "JPEG")) + "}\\par}",
         doc);
    // Taken before the resize, as the reference for the pixels. JPEG loses detail, so the test
    // image itself would not match.
    const QImage decoded = pictures(doc).at(0).image;
    QTextCursor c(&doc);
    // Selects the one character that stands for the picture. Without a selection, setCharFormat
    // would change the format for text typed next and not the picture's.
    c.setPosition(0);
    c.setPosition(1, QTextCursor::KeepAnchor);
    QTextImageFormat f = c.charFormat().toImageFormat();
    f.setWidth(px(1200));
    f.setHeight(px(900));
    c.setCharFormat(f);
    const QByteArray out = rtf::writeDocument(&doc);
    EXPECT_TRUE(out.contains("\\pngblip\\picw40\\pich30\\picwgoal1200\\pichgoal900"))
        << out.left(300).constData();
    // The stored JPEG group carries the old size, so it is not reused here; the picture is encoded
    // anew as PNG, which keeps the pixels exactly.
    EXPECT_FALSE(out.contains("jpegblip"));
    QTextDocument back;
    read(out, back);
    ASSERT_EQ(pictures(back).size(), 1u);
    EXPECT_EQ(pictures(back)[0].size, QSizeF(px(1200), px(900)));
    EXPECT_TRUE(samePixels(pictures(back)[0].image, decoded));
}

TEST(WrittenPictures, APastedSelectionCarriesItsPicture)
{
    QTextDocument doc;
    read(fixture("libreoffice_png.rtf"), doc);
    // "Before ", the picture and " after".
    const QByteArray part = rtf::writeRange(&doc, 4, 10);
    // The picture is at position 7, and the range 4 to 10 leaves out its end: "re " is 4 to 6, the
    // picture 7, " a" 8 and 9.
    QTextDocument host;
    host.setPlainText(QStringLiteral("[]"));
    QTextCursor c(&host);
    // Between the two brackets, so the check below also shows that the text on both sides stays.
    c.setPosition(1);
    rtf::readInto(part, c);
    EXPECT_EQ(plain(host), "[re " + kMark + " a]");
    ASSERT_EQ(pictures(host).size(), 1u);
    EXPECT_TRUE(samePixels(pictures(host)[0].image, fixtureImage("picture_red.png")));
    EXPECT_EQ(pictures(host)[0].size, pictures(doc)[0].size);
}

} // namespace
