// SPDX-License-Identifier: GPL-3.0-or-later
// A card side holding a picture keeps it through a real edit: the author
// types next to it, presses Done, and the saved side still shows it.
#include "EditorTestSupport.h"
#include "PictureTestUtil.h"
#include "QuizFile.h"
#include "RtfReader.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Types beside a picture in the info card's question or answer, saves through Done, and compares
// the picture read back from the quiz file with the one in the original RTF. The rows supply a
// side's RTF and the picture's place in it, and SetUp stores that side before the editor opens. An
// unreadable data file gives an empty array here, which SetUp turns into a failure, since the rows
// are built before any test runs.
QByteArray dataFile(const char* name)
{
    QFile f(QStringLiteral(CRAMDECK_TEST_DATA "/rtf/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct PictureRow {
    const char* name;
    QByteArray side;
    bool question;    // the side edited: question or answer
    // The picture takes up one position, so 1 means it comes first and 8 means seven characters
    // precede it.
    int afterPicture; // the caret position just after the picture
};

void PrintTo(const PictureRow& row, std::ostream* os)
{
    *os << row.name;
}

std::vector<PictureRow> pictureRows()
{
    return {
        {"LibreOfficePngQuestion", dataFile("libreoffice_png.rtf"), true, 8},
        {"LibreOfficeJpegAnswer", dataFile("libreoffice_jpeg.rtf"), false, 8},
        {"MetafileQuestion",
         "{\\rtf1\\ansi{\\pict\\wmetafile8\\picw2540\\pich1270 "
         "010009000003b20000000200190000000000050000000b020000}"
         "\\par What animal?\\par}",
         true, 1},
    };
}

class PictureSide : public EditorFixture, public ::testing::WithParamInterface<PictureRow> {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_FALSE(GetParam().side.isEmpty());
        Card& info = module1().doc.card(0, 0);
        (GetParam().question ? info.varQuestion : info.varAnswer) = GetParam().side;
    }
    const char* sideBox() const { return GetParam().question ? "rtbA" : "rtbB"; }
};

TEST_P(PictureSide, TypingNextToThePictureAndDoneKeepsIt)
{
    QTextDocument original;
    rtf::readDocument(GetParam().side, &original);
    const auto before = rtftest::pictures(original);
    // Exactly one picture is required here and after saving, so index 0 means the same picture in
    // both.
    ASSERT_EQ(before.size(), 1u);

    open(); // the info card, with the picture
    focusBox(sideBox());
    QTextEdit* e = edit(sideBox());
    // Starting from the top makes the number of Right presses equal to the caret position.
    QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < GetParam().afterPicture; ++i)
        QTest::keyClick(e, Qt::Key_Right);
    QTest::keyClicks(e, QStringLiteral("typed"));
    ui::click(win.get(), QStringLiteral("cmdDone"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !win->isVisible(); }, 2000));

    QuizDocument back;
    ASSERT_EQ(readQuizFile(module1().doc.strQuizFile, back).code, QuizRead::Ok);
    const QByteArray saved = GetParam().question ? back.card(0, 0).varQuestion : back.card(0, 0).varAnswer;
    EXPECT_NE(saved, GetParam().side) << "the edit was saved";
    QTextDocument shown;
    rtf::readDocument(saved, &shown);
    const auto after = rtftest::pictures(shown);
    ASSERT_EQ(after.size(), 1u) << saved.left(300).constData();
    EXPECT_EQ(after[0].size, before[0].size);
    EXPECT_EQ(after[0].image, before[0].image);
    // The text went in right after the picture.
    const QString text = plainText(saved);
    // The plain text leaves the picture out, so the index is one less than the caret position: 8
    // gives 7, and 1 gives 0.
    EXPECT_EQ(text.indexOf(QStringLiteral("typed")), GetParam().afterPicture - 1) << text.toStdString();
    QTextCursor c(&shown);
    // A cursor reports the format of the character before it. The first typed letter sits at
    // afterPicture, so the cursor goes one past it: 9 when the caret was at 8.
    c.setPosition(GetParam().afterPicture + 1);
    EXPECT_FALSE(c.charFormat().isImageFormat()) << "typed text is text";
}

INSTANTIATE_TEST_SUITE_P(Sides, PictureSide, ::testing::ValuesIn(pictureRows()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
