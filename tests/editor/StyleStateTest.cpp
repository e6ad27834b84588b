// SPDX-License-Identifier: GPL-3.0-or-later
// The style buttons show the style at the caret and the selection, the
// keyboard toggles them in either box, and each box says which card it shows.
#include "EditorTestSupport.h"

#include <QAccessible>

namespace {

// One row per style button. The getter and setter are member pointers, so one test body serves all
// four styles; the getter is optional because a selection can hold a style only in part.
struct Style {
    const char* button;
    Qt::Key key; // with Ctrl; the first three have one
    std::optional<bool> (RichTextBox::*get)() const;
    void (RichTextBox::*set)(bool);
};

// The order matters: the key tests take only the rows from kStyles up to kStyles + 3, so a style
// without a key has to stay behind the three that have one.
const Style kStyles[] = {
    {"cmdBold", Qt::Key_B, &RichTextBox::SelBold, &RichTextBox::setSelBold},
    {"cmdItalics", Qt::Key_I, &RichTextBox::SelItalic, &RichTextBox::setSelItalic},
    {"cmdUnderline", Qt::Key_U, &RichTextBox::SelUnderline, &RichTextBox::setSelUnderline},
    {"cmdStrikethrough", Qt::Key_unknown, &RichTextBox::SelStrikeThru, &RichTextBox::setSelStrikeThru},
};

// The parameter pairs a style with a box name, so every test here runs once per button and box: 4
// styles by 2 boxes make 8 runs.
class StyleState : public EditorFixture,
                   public ::testing::WithParamInterface<std::tuple<Style, const char*>> {
protected:
    const Style& style() const { return std::get<0>(GetParam()); }
    const char* boxName() const { return std::get<1>(GetParam()); }
    QPushButton* button() { return ui::child<QPushButton>(ed(), QString::fromLatin1(style().button)); }
    // The box holds exactly text, typed over the info card's.
    void typeOnly(const QString& text)
    {
        // With everything selected, the first key typed replaces the old text, so positions in the
        // new text count from 0.
        selectAll(boxName());
        QTest::keyClicks(edit(boxName()), text);
    }
    // Compares the accessible state with the button on each call. A mismatch is recorded as a
    // failure, but the call still returns what the button shows, so the test goes on.
    bool shownOn()
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button());
        EXPECT_EQ(a->state().checked, button()->isChecked()) << "the screen reader reads what is shown";
        return button()->isChecked();
    }
};

TEST_P(StyleState, FollowsTheCaretAndTheSelection)
{
    open();
    typeOnly(QStringLiteral("plain styled"));
    RichTextBox* b = box(boxName());
    // "styled" takes the style, from code, as a loaded card would carry it.
    b->setSelStart(6);
    // "plain " fills positions 0 to 5, so six characters from position 6 are exactly "styled".
    b->setSelLength(6);
    (b->*style().set)(true);
    QTest::keyClick(edit(boxName()), Qt::Key_Home);
    EXPECT_FALSE(shownOn()) << "caret in plain text";
    QTest::keyClick(edit(boxName()), Qt::Key_End);
    EXPECT_TRUE(shownOn()) << "caret after styled text";
    // 12 is the whole text: six plain characters and six styled ones.
    selectFromStart(boxName(), 12);
    EXPECT_FALSE(shownOn()) << "a mixed selection shows as off";
    QTest::keyClick(edit(boxName()), Qt::Key_End);
    // Six steps back from the end cover "styled" and stop there; a seventh would take in the plain
    // space and make the selection mixed.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(edit(boxName()), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_TRUE(shownOn()) << "a wholly styled selection";
}

TEST_P(StyleState, PressingTheButtonShowsTheNewStyleAndKeepsTheFocusInTheBox)
{
    open();
    typeOnly(QStringLiteral("word"));
    selectAll(boxName());
    ui::click(ed(), QString::fromLatin1(style().button));
    // Comparing with a filled optional also fails on an empty one, so a style set on only part of
    // the word does not pass.
    EXPECT_EQ((box(boxName())->*style().get)(), std::optional<bool>(true));
    EXPECT_TRUE(shownOn());
    EXPECT_TRUE(edit(boxName())->hasFocus());
    // Nothing selects the word again, so the second press also depends on the first having left
    // the selection in place.
    ui::click(ed(), QString::fromLatin1(style().button));
    EXPECT_EQ((box(boxName())->*style().get)(), std::optional<bool>(false));
    EXPECT_FALSE(shownOn());
}

// A suite of its own, so that it can be given fewer rows than StyleState: the strikethrough button
// has no key to press.
class StyleKey : public StyleState {};

TEST_P(StyleKey, CtrlKeyTogglesTheStyleOfTheSelection)
{
    open();
    typeOnly(QStringLiteral("word"));
    selectAll(boxName());
    QTest::keyClick(edit(boxName()), style().key, Qt::ControlModifier);
    EXPECT_EQ((box(boxName())->*style().get)(), std::optional<bool>(true));
    EXPECT_TRUE(shownOn());
    // The whole word is selected, so a letter that got through as text would have replaced it.
    EXPECT_EQ(box(boxName())->Text(), QStringLiteral("word")) << "the key types nothing";
    QTest::keyClick(edit(boxName()), style().key, Qt::ControlModifier);
    EXPECT_EQ((box(boxName())->*style().get)(), std::optional<bool>(false));
    EXPECT_FALSE(shownOn());
}

INSTANTIATE_TEST_SUITE_P(Styles, StyleState,
                         ::testing::Combine(::testing::ValuesIn(kStyles), ::testing::Values("rtbA", "rtbB")),
                         [](const auto& info) {
                             // Gives names such as cmdBold_rtbA. The box name keeps the two runs
                             // of one button apart, as test names must be unique.
                             return std::string(std::get<0>(info.param).button) + "_" +
                                    std::get<1>(info.param);
                         });

// Three styles with a key by two boxes make 6 runs.
INSTANTIATE_TEST_SUITE_P(Keys, StyleKey,
                         ::testing::Combine(::testing::ValuesIn(kStyles, kStyles + 3),
                                            ::testing::Values("rtbA", "rtbB")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).button) + "_" +
                                    std::get<1>(info.param);
                         });

class CardNames : public EditorFixture {};

// The walk goes from the info card to card 1, back, round to card 3, and then past the end to a
// new card 4.
TEST_F(CardNames, EachStepNamesTheCardInBothBoxes)
{
    addQuestions(3);
    open();
    // Asks for both names afresh on each call, so the wait below sees a change as soon as it is
    // made.
    const auto names = [this] {
        return std::pair(QAccessible::queryAccessibleInterface(edit("rtbA"))->text(QAccessible::Name),
                         QAccessible::queryAccessibleInterface(edit("rtbB"))->text(QAccessible::Name));
    };
    EXPECT_EQ(names(), std::pair(QStringLiteral("Question, info card"), QStringLiteral("Answer, info card")));
    // The key goes to whatever has the focus, so each step also relies on the step before having
    // left the focus inside the editor.
    const auto after = [&names](const char* key, Qt::Key k, const QString& question) {
        QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
        // An access key presses its button after a short press animation.
        EXPECT_TRUE(QTest::qWaitFor([&] { return names().first == question; }, 2000)) << key;
    };
    after("Alt+N", Qt::Key_N, QStringLiteral("Question, card 1 of 3"));
    // The wait looks only at the question's name; this checks that the answer's has moved along
    // with it.
    EXPECT_EQ(names(),
              std::pair(QStringLiteral("Question, card 1 of 3"), QStringLiteral("Answer, card 1 of 3")));
    after("Alt+P", Qt::Key_P, QStringLiteral("Question, info card"));
    after("Alt+P from the info card", Qt::Key_P, QStringLiteral("Question, card 3 of 3"));
    // Next past the end appends a card: the count grows with it.
    ui::click(ed(), QStringLiteral("cmdNext"));
    EXPECT_EQ(names().first, QStringLiteral("Question, card 4 of 4"));
    EXPECT_TRUE(edit("rtbA")->hasFocus()) << "the named box has the focus, so its new name is read";
}

} // namespace
