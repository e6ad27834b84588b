// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar lists show the card on screen and the caret of the active box
// at once, however the card was reached: opening, the buttons, their access
// keys while a box keeps the focus, Next List and Delete.
#include "EditorSession.h"
#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks that the editor's four toolbar lists match the side in the active box after each of
// several ways of reaching a card. SetUp gives the cards of two quiz lists known looks, with font,
// size and text colour inside the RTF and the background as a card field. Each PathRow then walks
// the open editor somewhere and names the list, card and side expected there. The test looks up
// that side's look, compares it with the lists, and compares both boxes with the stored RTF.
struct SideLook {
    int16_t background; // ColourTable index
    const char* font;
    int points;
    int textColour; // ColourTable index
};

struct CardLook {
    SideLook question, answer;
};

// Every side differs from every other in each of the four lists.
const CardLook kList0[] = {
    {{5, "DejaVu Sans", 18, 1}, {3, "DejaVu Serif", 24, 2}},     // Yellow / Green
    {{7, "DejaVu Sans Mono", 12, 0}, {6, "DejaVu Sans", 30, 4}}, // White / Cyan
    {{1, "DejaVu Serif", 40, 3}, {7, "DejaVu Sans Mono", 8, 6}}, // Red / White
};
const CardLook kList1Info = {{4, "DejaVu Serif", 14, 2}, {2, "DejaVu Sans Mono", 20, 1}}; // Magenta / Blue

// The colour value holds red in its low byte, then green, then blue, so 0x0000FF becomes
// \red255\green0\blue0. The RTF colour table starts with an empty default entry, which makes \cf1
// the colour written here. RTF counts font size in half points, so 18 points is written as \fs36.
QByteArray sideRtf(const SideLook& s, const char* text)
{
    const int32_t c = module1().colours.lngColor[size_t(s.textColour)];
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 %1;}}{\\colortbl;\\red%2\\green%3\\blue%4;}"
                          "\\f0\\fs%5\\cf1 %6\\par}")
        .arg(QString::fromLatin1(s.font))
        .arg(c & 0xFF)
        .arg((c >> 8) & 0xFF)
        .arg((c >> 16) & 0xFF)
        .arg(s.points * 2)
        .arg(QString::fromLatin1(text))
        .toLatin1();
}

// Declared early because PathRow's walk takes the fixture, while the fixture takes PathRow as its
// parameter.
class ListsFollow;

struct PathRow {
    const char* name;
    std::function<void(ListsFollow&)> walk;
    int list, card;
    bool question; // the side the lists show
};

// GoogleTest finds this by argument lookup and prints the row's name in a failure instead of its
// raw bytes.
void PrintTo(const PathRow& row, std::ostream* os)
{
    *os << row.name;
}

class ListsFollow : public EditorFixture, public ::testing::WithParamInterface<PathRow> {
public:
    void SetUp() override
    {
        EditorFixture::SetUp();
        addQuestions(2);
        addQuizList(module1().doc, QStringLiteral("Rivers"));
        auto dress = [](Card& card, const CardLook& look) {
            card.varQuestion = sideRtf(look.question, "question text");
            card.varAnswer = sideRtf(look.answer, "answer text");
            card.intColorA = look.question.background;
            card.intColorB = look.answer.background;
        };
        // Card 0 is the info card, so two questions make indexes 0 to 2. Rivers gets no questions
        // and has only card 0 to dress.
        for (int j = 0; j <= 2; ++j)
            dress(module1().doc.card(0, j), kList0[j]);
        dress(module1().doc.card(1, 0), kList1Info);
        // The answer box was active when the editor last closed.
        editorBoolBoxA() = false;
    }

    // An access key pressed where the focus is; the button answers a moment later.
    void alt(Qt::Key k, const char* captionEnd)
    {
        // Waiting for the caption keeps a second key press from going out before the first has
        // taken effect. A timeout ends only this helper: the walk goes on, with the failure
        // recorded.
        QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return caption().endsWith(QLatin1String(captionEnd)); }, 2000))
            << caption().toStdString();
    }
    void clickButton(const char* name) { ui::click(win.get(), QString::fromLatin1(name)); }
    void tabToAnswer()
    {
        QTest::keyClick(edit("rtbA"), Qt::Key_Tab);
        ASSERT_TRUE(edit("rtbB")->hasFocus());
    }
};

TEST_P(ListsFollow, ListsShowTheShownCardAndCaret)
{
    open();
    GetParam().walk(*this);
    const PathRow& row = GetParam();
    // Rivers has one card, so its look needs no card index. NextListButton, for example, expects
    // kList1Info.question: background index 4, DejaVu Serif, 14 points.
    const CardLook& card = row.list == 0 ? kList0[row.card] : kList1Info;
    const SideLook& side = row.question ? card.question : card.answer;
    const ColourTable& colours = module1().colours;
    ASSERT_EQ(win->intRecord(), row.card);
    ASSERT_EQ(module1().doc.intList, row.list);
    EXPECT_EQ(editorBoolBoxA(), row.question);
    EXPECT_EQ(list("cboBackGround")->currentText(), colours.strColorName[size_t(side.background)]);
    EXPECT_EQ(list("cboFontSize")->currentText(), QString::number(side.points));
    EXPECT_EQ(list("cboFontColor")->currentText(), colours.strColorName[size_t(side.textColour)]);
    EXPECT_EQ(list("cboFontName")->currentText(), QString::fromLatin1(side.font));
    // Showing is not editing: the stored sides are what the file holds.
    EXPECT_EQ(box("rtbA")->TextRTF(), module1().doc.card(row.list, row.card).varQuestion);
    EXPECT_EQ(box("rtbB")->TextRTF(), module1().doc.card(row.list, row.card).varAnswer);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ListsFollow,
    ::testing::Values(
        PathRow{"Open", [](ListsFollow&) {}, 0, 0, true},
        PathRow{"TabToTheAnswer", [](ListsFollow& t) { t.tabToAnswer(); }, 0, 0, false},
        PathRow{"AltNInTheQuestion", [](ListsFollow& t) { t.alt(Qt::Key_N, "1 of 2"); }, 0, 1, true},
        PathRow{"AltNTwiceInTheQuestion",
                [](ListsFollow& t) {
                    t.alt(Qt::Key_N, "1 of 2");
                    t.alt(Qt::Key_N, "2 of 2");
                },
                0, 2, true},
        PathRow{"AltNInTheAnswer",
                [](ListsFollow& t) {
                    // Changing the card makes the question box active again, so the look expected
                    // is kList0[1].question, at 12 points.
                    t.tabToAnswer();
                    t.alt(Qt::Key_N, "1 of 2");
                },
                0, 1, true},
        PathRow{"AltPInTheQuestionRoundToTheLast", [](ListsFollow& t) { t.alt(Qt::Key_P, "2 of 2"); }, 0, 2,
                true},
        PathRow{"NextListButton", [](ListsFollow& t) { t.clickButton("cmdNextList"); }, 1, 0, true},
        PathRow{"AltLInTheAnswer",
                [](ListsFollow& t) {
                    // Unlike a card change, Next List leaves the answer box active, so the
                    // answer's look is expected.
                    t.tabToAnswer();
                    t.alt(Qt::Key_L, "Rivers 0 of 0");
                },
                1, 0, false},
        PathRow{"NextListAndBackInTheAnswer",
                [](ListsFollow& t) {
                    t.tabToAnswer();
                    t.alt(Qt::Key_L, "Rivers 0 of 0");
                    // With two lists, the second press comes round to the first.
                    t.alt(Qt::Key_L, "Capitals 0 of 2");
                },
                0, 0, false},
        PathRow{"DeleteShowsTheCardBefore",
                [](ListsFollow& t) {
                    t.alt(Qt::Key_N, "1 of 2");
                    t.alt(Qt::Key_N, "2 of 2");
                    // Set up before the click that raises the dialog. Return confirms, and
                    // deleting card 2 must land on card 1.
                    ui::expectModal(QStringLiteral("Confirm Delete"), ui::pressKey(Qt::Key_Return));
                    t.clickButton("cmdDelete");
                    ui::verifyModals();
                },
                0, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
