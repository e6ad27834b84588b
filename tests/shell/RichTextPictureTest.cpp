// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures on the real box: painted at their size, and carried by copy and
// paste between boxes with the keys.
#include "RichTextBox.h"

#include "PictureTestUtil.h"
#include "RtfReader.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

QByteArray dataFile(const char* name)
{
    QFile f(QStringLiteral(CRAMDECK_TEST_DATA "/rtf/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The bounding box of the pixels of the viewport that match.
template <class Match> QRect pixelsWhere(QTextEdit* e, Match match)
{
    const QImage shot = e->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (match(QColor(shot.pixel(x, y))))
                box |= QRect(x, y, 1, 1);
    return box;
}

struct ShownBox : public ::testing::Test {
    RichTextBox box{QStringLiteral("rtbA")};
    void show(const QByteArray& rtf)
    {
        box.resize(500, 300);
        box.setTextRTF(rtf);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        QTest::qWait(50);
    }
};

TEST_F(ShownBox, PaintsAPictureAtItsSize)
{
    show(dataFile("libreoffice_png.rtf"));
    QTextDocument doc;
    rtf::readDocument(dataFile("libreoffice_png.rtf"), &doc);
    const QSizeF size = rtftest::pictures(doc).at(0).size;
    // The picture runs from red at the top to blue at the bottom, with a
    // yellow patch near its top left corner: 7 by 5 of its 24 by 16 pixels.
    const QRect yellow = pixelsWhere(
        box.textEdit(), [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 60; });
    ASSERT_FALSE(yellow.isEmpty()) << "the picture is not painted";
    EXPECT_NEAR(yellow.width(), size.width() * 7 / 24, 3);
    EXPECT_NEAR(yellow.height(), size.height() * 5 / 16, 3);
    const QRect picture = pixelsWhere(
        box.textEdit(), [](const QColor& c) { return c.green() < 60 && c.red() + c.blue() > 200; });
    EXPECT_NEAR(picture.width(), size.width(), 3);
    EXPECT_NEAR(picture.height(), size.height(), 3);
}

TEST_F(ShownBox, PaintsAPlaceholderForAPictureItCannotDecode)
{
    show("{\\rtf1\\ansi{\\pict\\wmetafile8\\picwgoal1440\\pichgoal720 "
         "010009000003b20000000200190000000000050000000b020000}\\par}");
    // The placeholder's fill and frame: greys, the only ones in the box.
    const QRect grey = pixelsWhere(box.textEdit(), [](const QColor& c) {
        return std::abs(c.red() - c.green()) < 3 && std::abs(c.green() - c.blue()) < 3 && c.red() > 0x80 &&
               c.red() < 0xf0;
    });
    ASSERT_FALSE(grey.isEmpty()) << "no placeholder painted";
    EXPECT_NEAR(grey.width(), rtftest::px(1440), 4);
    EXPECT_NEAR(grey.height(), rtftest::px(720), 4);
}

TEST_F(ShownBox, CopyAndPasteWithTheKeysCarryThePicture)
{
    show(dataFile("libreoffice_jpeg.rtf"));
    QTextEdit* from = box.textEdit();
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 9; ++i) // "Before ", the picture and a blank
        QTest::keyClick(from, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(from, Qt::Key_C, Qt::ControlModifier);

    RichTextBox other(QStringLiteral("rtbB"));
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.textEdit()->setFocus();
    QTest::keyClick(other.textEdit(), Qt::Key_V, Qt::ControlModifier);

    QTextDocument original, pasted;
    rtf::readDocument(box.TextRTF(), &original);
    rtf::readDocument(other.TextRTF(), &pasted);
    const auto want = rtftest::pictures(original);
    const auto got = rtftest::pictures(pasted);
    ASSERT_EQ(got.size(), 1u) << other.TextRTF().left(300).constData();
    EXPECT_EQ(got[0].size, want.at(0).size);
    EXPECT_EQ(got[0].image, want.at(0).image);
    EXPECT_EQ(other.Text(), QStringLiteral("Before  "));
}

} // namespace
