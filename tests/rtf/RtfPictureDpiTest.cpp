// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures on a screen of 144 logical dots per inch (the test runs with
// CRAMDECK_TEST_LOGICAL_DPI=144): a box lays text out at the screen's DPI,
// so a picture's twips become pixels, and pixels twips, at that DPI too.
#include "PictureTestUtil.h"
#include "RtfTestUtil.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextCursor>

using namespace rtftest;

namespace {

constexpr int kDpi = 144;

class PicturesAt144Dpi : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()), kDpi)
            << "run with CRAMDECK_TEST_LOGICAL_DPI=144";
    }
};

TEST_F(PicturesAt144Dpi, AreShownAtTheirGoalInTheScreensPixels)
{
    QTextDocument doc;
    read("{\\rtf1\\ansi{\\pict\\pngblip\\picwgoal1440\\pichgoal720 " +
             hexOf(encoded(patternImage(40, 20), "PNG")) + "}\\par}",
         doc);
    ASSERT_EQ(pictures(doc).size(), 1u);
    // An inch wide and half an inch high.
    EXPECT_EQ(pictures(doc)[0].size, QSizeF(kDpi, kDpi / 2));
}

TEST_F(PicturesAt144Dpi, AResizedPictureIsWrittenInTwipsOfTheScreensDpi)
{
    QTextDocument doc;
    const QImage image = patternImage(40, 20);
    read("{\\rtf1\\ansi{\\pict\\jpegblip\\picwgoal1440\\pichgoal720 " + hexOf(encoded(image, "JPEG")) +
             "}\\par}",
         doc);
    QTextCursor c(&doc);
    c.setPosition(0);
    c.setPosition(1, QTextCursor::KeepAnchor);
    QTextImageFormat f = c.charFormat().toImageFormat();
    // Dragged to two inches by three quarters.
    f.setWidth(2 * kDpi);
    f.setHeight(kDpi * 3 / 4);
    c.setCharFormat(f);
    const QByteArray out = rtf::writeDocument(&doc);
    EXPECT_TRUE(out.contains("\\picwgoal2880\\pichgoal1080")) << out.left(200).constData();
    QTextDocument back;
    read(out, back);
    ASSERT_EQ(pictures(back).size(), 1u);
    EXPECT_EQ(pictures(back)[0].size, QSizeF(2 * kDpi, kDpi * 3 / 4));
}

TEST_F(PicturesAt144Dpi, AnImageWithoutASizeIsWrittenAtItsPixelsOnThisScreen)
{
    QTextDocument doc;
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("mem:photo")), patternImage(72, 36));
    QTextCursor c(&doc);
    QTextImageFormat f;
    f.setName(QStringLiteral("mem:photo"));
    c.insertImage(f);
    const QByteArray out = rtf::writeDocument(&doc);
    // 72 pixels of a 144 dpi screen are half an inch.
    EXPECT_TRUE(out.contains("\\picw72\\pich36\\picwgoal720\\pichgoal360")) << out.left(200).constData();
}

} // namespace
