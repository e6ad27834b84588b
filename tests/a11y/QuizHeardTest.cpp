// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz as a screen reader hears it: what appears after Begin and Reveal
// arrives as an event on the control that has the focus.
#include "A11yFixture.h"
#include "RichTextBox.h"
#include "frmEdit.h"
#include "frmQuiz.h"

#include <QLineEdit>
#include <QTextEdit>

namespace {

const QStringList kEvents = {QStringLiteral("object:property-change:accessible-description"),
                             QStringLiteral("focus:")};

class QuizHeard : public A11yFixture {
protected:
    frmQuiz* openQuiz()
    {
        frmQuiz* quiz = show(std::make_unique<frmQuiz>(nullptr));
        listener = std::make_unique<atspi::Listener>(kEvents);
        EXPECT_TRUE(listener->ready()) << "the AT-SPI listener did not start";
        return quiz;
    }
    // A description event on a focused control that says text. Qt's event
    // names the control; its description is read as the event arrives, so a
    // test waits for one before it takes the next step.
    const atspi::Node* heard(const QString& text)
    {
        return listener->waitFor([&text](const atspi::Node& e) {
            return e.event.startsWith(QLatin1String("object:property-change:accessible-description")) &&
                   e.has("focused") && e.description.contains(text);
        });
    }
    std::unique_ptr<atspi::Listener> listener;
};

TEST_F(QuizHeard, BeginReadsTheQuestionInTheAnswerBox)
{
    frmQuiz* quiz = openQuiz();
    QTest::keyClick(quiz->cmdBegin, Qt::Key_B, Qt::AltModifier);
    const atspi::Node* e = heard(QStringLiteral("Question, What is the capital of Norway?"));
    ASSERT_NE(e, nullptr) << "the new question was not heard";
    EXPECT_EQ(e->name, QStringLiteral("Type your answer"));
}

TEST_F(QuizHeard, RevealReadsTheVerdictAndTheAnswerOnTheFocusedButton)
{
    frmQuiz* quiz = openQuiz();
    quiz->cmdBegin->click();
    ASSERT_NE(heard(QStringLiteral("Question, ")), nullptr);
    QTest::keyClicks(quiz->txtTypeInAnswer, QStringLiteral("Berlin"));
    QTest::keyClick(quiz->txtTypeInAnswer, Qt::Key_Return);
    const atspi::Node* e = heard(QStringLiteral("Berlin INCORRECT"));
    ASSERT_NE(e, nullptr) << "the verdict was not heard";
    EXPECT_EQ(e->description, QStringLiteral("Berlin INCORRECT. Answer, Oslo"));
    EXPECT_EQ(e->name, QStringLiteral("Incorrect")) << "the verdict is read where the focus is";
}

TEST_F(QuizHeard, UnderTheForceRuleTheVerdictAsksForEnter)
{
    module1().settings.boolForceAnswerBox = true;
    frmQuiz* quiz = openQuiz();
    quiz->cmdBegin->click();
    ASSERT_NE(heard(QStringLiteral("Question, ")), nullptr);
    QTest::keyClicks(quiz->txtTypeInAnswer, QStringLiteral("Oslo"));
    QTest::keyClick(quiz->txtTypeInAnswer, Qt::Key_Return);
    const atspi::Node* e = heard(QStringLiteral("Oslo CORRECT - Press ENTER"));
    ASSERT_NE(e, nullptr) << "the forced verdict was not heard";
    EXPECT_EQ(e->description, QStringLiteral("Oslo CORRECT - Press ENTER. Answer, Oslo"));
    // Enter applies it: the next question is heard in the type-in box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_NE(heard(QStringLiteral("Question, What is the capital of Italy?")), nullptr);
}

// The window opens reading its instructions card, each side once and with
// no colon or doubled full stop for a screen reader to pronounce.
TEST_F(QuizHeard, OpeningDescribesBeginWithTheInstructionsCard)
{
    QuizDocument& doc = module1().doc;
    doc.card(0, 0).varQuestion = "Type the answer, then press Reveal.";
    doc.card(0, 0).varAnswer = "Made by Ms. Berg";
    frmQuiz* quiz = openQuiz();
    EXPECT_EQ(quiz->cmdBegin->accessibleDescription(),
              QStringLiteral("Question, Type the answer, then press Reveal. Answer, Made by Ms. Berg"));
}

class EditorHeard : public A11yFixture {};

TEST_F(EditorHeard, BoldReadsAsCheckedAtABoldCaret)
{
    module1().doc.card(0, 1).varQuestion = "{\\rtf1\\ansi plain {\\b bold}}";
    auto* editor = show(std::make_unique<frmEdit>(nullptr));
    editor->cmdNext->click();
    QTextEdit* box = editor->rtbA->textEdit();
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }, 2000));
    const auto boldState = [this] {
        for (const atspi::Node& n : read())
            if (n.name == QStringLiteral("Bold"))
                return n.has("checked") || n.has("pressed");
        ADD_FAILURE() << "no Bold control";
        return false;
    };
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_FALSE(boldState()) << "caret in plain text";
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(boldState()) << "caret after bold text";
}

// While the focus stays in the question box, a style key and a step by the
// window's key are told as a notification that appears.
TEST_F(EditorHeard, AStepByItsKeyInTheBoxIsAnnounced)
{
    auto* editor = show(std::make_unique<frmEdit>(nullptr));
    QTextEdit* box = editor->rtbA->textEdit();
    editor->rtbA->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }, 2000));
    atspi::Listener listener({QStringLiteral("object:state-changed:showing")});
    ASSERT_TRUE(listener.ready()) << "the AT-SPI listener did not start";
    const auto announced = [&listener](const char* text) {
        return listener.waitFor(
                   [text](const atspi::Node& e) {
                       return e.role == QLatin1String("notification") && e.name == QLatin1String(text);
                   },
                   5000) != nullptr;
    };
    QTest::keyClick(box, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(announced("Bold on"));
    QTest::keyClick(box, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(announced("Bold off"));
    QTest::keyClick(box, Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_TRUE(announced("Question, card 1 of 2"));
    for (const atspi::Node& e : listener.events())
        EXPECT_FALSE(e.role == QLatin1String("notification") && e.has("focusable"))
            << "a notification takes no focus";
}

// The caret moving through text of one font leaves the font name list as it
// is: set again, it told a screen reader of a replaced text at every move,
// and the flood made Orca fall behind and drop what mattered.
TEST_F(EditorHeard, TheCaretMovingInOneFontLeavesTheFontNameAlone)
{
    auto* editor = show(std::make_unique<frmEdit>(nullptr));
    QTextEdit* box = editor->rtbA->textEdit();
    editor->rtbA->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }, 2000));
    const QString font = editor->cboFontName->currentText();
    ASSERT_FALSE(font.isEmpty());
    atspi::Listener listener(
        {QStringLiteral("object:text-changed:insert"), QStringLiteral("object:text-changed:delete")});
    ASSERT_TRUE(listener.ready()) << "the AT-SPI listener did not start";
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_End})
        QTest::keyClick(box, key);
    QTest::keyClick(editor->cmdNext, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }, 2000));
    QTest::keyClicks(box, QStringLiteral("x"));
    // The typed letter comes after every event of the moves.
    ASSERT_NE(listener.waitFor([](const atspi::Node& e) {
        return e.event.startsWith(QLatin1String("object:text-changed:insert")) &&
               e.data == QLatin1String("x");
    }),
              nullptr);
    EXPECT_EQ(editor->cboFontName->currentText(), font);
    for (const atspi::Node& e : listener.events())
        EXPECT_NE(e.name, QStringLiteral("Font name"))
            << e.event.toStdString() << " " << e.data.toStdString();
}

} // namespace
