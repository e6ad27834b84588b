// SPDX-License-Identifier: GPL-3.0-or-later
// frmQuiz on the real window: keys, buttons, pictures and the layouts.
#include "AppWiring.h"
#include "CommonDialogUi.h"
#include "QuizFile.h"
#include "RichTextBox.h"
#include "SharedState.h"
#include "TempDir.h"
#include "Ui.h"
#include "frmMain.h"
#include "frmQuiz.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Drives a shown frmQuiz with real clicks and key presses and checks what the student would see:
// texts, colours, pictures, places and focus. The fixture resets the shared Module1 state and puts
// in one list; a test then changes settings or cards first and opens the window afterwards. From
// there, keys go to the control that has the focus, because where the focus lands after each step
// is part of what is tested. Modal messages are announced with ui::expectModal before the key or
// click that opens them. The last test leaves the fixture's document behind and goes from frmMain
// through a file on disk and back.
const QString kMessage = QStringLiteral("Cramdeck");

// The info card is card 0 and is not a question, so the title says 3 Questions for four cards.
// France, Italy and Spain are cards 1 to 3, which is why the tests use card(0, 1) for France.
QuizList capitals()
{
    QuizList list;
    list.strListName = QStringLiteral("Capitals");
    Card info;
    info.varQuestion = "Name the capital.";
    info.varAnswer = "By the geography class.";
    list.cards.push_back(info);
    const char* q[] = {"France", "Italy", "Spain"};
    const char* a[] = {"Paris", "Rome", "Madrid"};
    for (int i = 0; i < 3; ++i) {
        Card c;
        c.varQuestion = q[i];
        c.varAnswer = a[i];
        // With the default palette from colours.fill(), 5 shows as 0x00FFFF behind the question
        // and 3 as 0x00FF00 behind a revealed answer;
        // EnterRevealsAndThenAnswersWithTheFocusedButton expects both values.
        c.intColorA = 5;
        c.intColorB = 3;
        list.cards.push_back(c);
    }
    return list;
}

// QIcon has no equality operator, so icons are drawn at one fixed size and compared as images.
QImage picture(const QIcon& icon)
{
    return icon.pixmap(QSize(48, 48)).toImage();
}

class QuizWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1& m = module1();
        // The state is shared by the whole test program, so it is cleared first; anything set
        // before this call would be lost.
        m.reset();
        m.colours.fill();
        // Keeps the cards in list order. The tests count on France, Italy, Spain and would fail
        // now and then with a mixed order.
        m.settings.boolMixOrder = false;
        m.doc.boolFileOpen = true;
        m.doc.lists.push_back(capitals());
        m.doc.intList = 0;
        m.doc.boolListSelected = true;
    }
    // Drops modal expectations left by a test that stopped early, so that they cannot answer a
    // window of the next test.
    void TearDown() override { ui::resetModals(); }

    // Opens the window as the user sees it: shown and active.
    std::unique_ptr<frmQuiz> openWindow()
    {
        auto w = std::make_unique<frmQuiz>(nullptr);
        w->show();
        // QApplication::focusWidget() is only set for an active window, so keys sent before this
        // would miss the control. It is an EXPECT because gtest's ASSERT macros need a function
        // returning void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
    // The control that has the focus in the active window.
    static QWidget* focused()
    {
        // Nothing in the active window may have the focus; the key then goes to the window itself.
        // The result is null when no window is active, which accessKey checks for.
        QWidget* w = QApplication::focusWidget();
        if (!w && QApplication::activeWindow())
            w = QApplication::activeWindow();
        return w;
    }
    // After a message has closed, the quiz window is active again.
    static void backTo(QWidget* w)
    {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // An access key presses its button with a short animation: wait for it.
    static void accessKey(Qt::Key k)
    {
        QWidget* target = focused();
        ASSERT_NE(target, nullptr);
        // Taken before the key is sent, because the key may move the focus or open another window,
        // and the wait below must look at the buttons of this one.
        QWidget* win = target->window();
        QTest::keyClick(target, k, Qt::AltModifier);
        // Qt emits clicked only when the animated button comes up again. Returning while one is
        // still down would let the caller check the state from before the press.
        EXPECT_TRUE(QTest::qWaitFor(
            [win] {
                const auto buttons = win->findChildren<QPushButton*>();
                return std::none_of(buttons.begin(), buttons.end(),
                                    [](QPushButton* b) { return b->isDown(); });
            },
            2000));
    }
    // The verdict's colour sits in the box's palette: blue for correct, red for incorrect, black
    // while typing.
    static QColor typeInColour(frmQuiz& w) { return w.txtTypeInAnswer->palette().color(QPalette::Text); }
};

TEST_F(QuizWindowTest, ControlsCaptionsPicturesAndPlaces)
{
    auto w = openWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cramdeck Quiz : Capitals (3 Questions)"));
    // The designed 5772 twips and a line under the sides for the due status.
    EXPECT_EQ(w->size(), QSize(twips(7800), twips(6084)));
    // The lower box ends at 3360 + 2292 = 5652 twips. The status line starts 60 below that and
    // ends at 5712 + 252 = 5964, which leaves 120 to the window's bottom at 6084.
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblDue"))->geometry(), twipsRect(1200, 5712, 6492, 252));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    struct Button {
        const char* name;
        const char* caption;
        int top, height;
    };
    // Left edge and width are the same for the whole column, so a row gives only top and height.
    // Begin, for example, ends at 120 + 852 = 972, 108 twips above Mistake.
    const Button buttons[] = {
        {"cmdBegin", "&Begin", 120, 852},          {"cmdMistakes", "&Mistake", 1080, 372},
        {"cmdCorrect", "C&orrect", 1560, 852},     {"cmdReveal", "&Reveal", 2400, 852},
        {"cmdIncorrect", "&Incorrect", 3240, 852}, {"cmdNext", "&Next", 4320, 372},
        {"cmdCancel", "&Done", 4800, 852},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.name);
        auto* p = ui::child<QPushButton>(w.get(), QString::fromLatin1(b.name));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->text(), QString::fromLatin1(b.caption));
        EXPECT_EQ(p->geometry(), twipsRect(120, b.top, 852, b.height));
        // The buttons are enabled with no run going too. Reveal then answers with a message, which
        // AccessKeysReachEveryButton checks.
        EXPECT_TRUE(p->isEnabled());
        EXPECT_TRUE(p->font().bold());
        EXPECT_FALSE(p->accessibleName().isEmpty());
        EXPECT_NE(p->focusPolicy() & Qt::TabFocus, 0);
        // Picture-style buttons carry a picture; the two small ones do not.
        EXPECT_EQ(p->icon().isNull(), b.height == 372);
    }
    EXPECT_EQ(ui::labelText(w.get(), QStringLiteral("lblA")), QStringLiteral("Question"));
    EXPECT_EQ(ui::labelText(w.get(), QStringLiteral("lblB")), QStringLiteral("Answer"));
    EXPECT_EQ(w->lblA->geometry(), twipsRect(1320, 120, 1092, 252));
    for (const char* name : {"pctLighton", "pctLightoff"}) {
        auto* pct = ui::child<QLabel>(w.get(), QString::fromLatin1(name));
        ASSERT_NE(pct, nullptr);
        // The two lamp labels exist but stay hidden; the state of the run shows on Begin's icon,
        // as the next test checks.
        EXPECT_TRUE(pct->isHidden());
    }
    // Before Begin both sides of the info card are shown, the answer side included.
    EXPECT_EQ(w->rtbA->Text(), QStringLiteral("Name the capital."));
    EXPECT_EQ(w->rtbB->Text(), QStringLiteral("By the geography class."));
    for (RichTextBox* r : {w->rtbA, w->rtbB})
        EXPECT_FALSE(r->accessibleName().isEmpty());
    // Reveal answers Enter unless another button has the focus.
    w->txtTypeInAnswer->setFocus();
    // In Qt an auto-default button takes over the default mark when it gets the focus. That is why
    // the focus goes to the line edit first, and why the loop below must find the mark on Reveal
    // alone.
    EXPECT_TRUE(w->cmdReveal->isDefault());
    for (QPushButton* p : w->findChildren<QPushButton*>())
        EXPECT_EQ(p->isDefault(), p == w->cmdReveal) << p->objectName().toStdString();
}

TEST_F(QuizWindowTest, LampIsLitDuringARunAndToldApart)
{
    const QImage on = picture(cramdeckIcon(QStringLiteral("lamp_on")));
    const QImage off = picture(cramdeckIcon(QStringLiteral("lamp_off")));
    // Two missing pictures would compare as equal blank images, so the lamp must be real before
    // the comparison means anything.
    ASSERT_FALSE(on.isNull());
    ASSERT_NE(on, off);
    // Told apart by more than a few pixels: count the ones that differ.
    int differing = 0;
    // Both images come from picture() at the same requested size, so one pair of loops covers
    // both. Each comparison adds 0 or 1 to the count.
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x)
            differing += on.pixel(x, y) != off.pixel(x, y);
    // More than half of the pixels must differ: for 48 by 48, that is more than 1152 of 2304.
    EXPECT_GT(differing, on.width() * on.height() / 2);

    auto w = openWindow();
    EXPECT_EQ(picture(w->cmdBegin->icon()), off);
    ui::click(w.get(), QStringLiteral("cmdBegin"));
    EXPECT_EQ(picture(w->cmdBegin->icon()), on);
    // F10 ends the run, so the lamp must go out again without the window being closed.
    ui::key(focused(), Qt::Key_F10);
    EXPECT_EQ(picture(w->cmdBegin->icon()), off);
}

TEST_F(QuizWindowTest, EnterRevealsAndThenAnswersWithTheFocusedButton)
{
    auto w = openWindow();
    accessKey(Qt::Key_B);
    ASSERT_TRUE(w->engine().boolQuizRunning());
    EXPECT_EQ(focused(), w->txtTypeInAnswer);
    EXPECT_EQ(w->rtbA->Text(), QStringLiteral("France"));
    EXPECT_EQ(w->rtbA->BackColor(), 0x00FFFF);
    // While the answer is hidden its box is empty and white as well, so the card's own colour
    // appears only with the answer.
    EXPECT_EQ(w->rtbB->Text(), QString());
    EXPECT_EQ(w->rtbB->BackColor(), 0xFFFFFF);

    QTest::keyClicks(focused(), QStringLiteral("Paris"));
    // The focus is in the type-in box, so Enter goes to the default button, Reveal. It grades the
    // text, appends the verdict to it and moves the focus to the button that matches the verdict.
    ui::key(focused(), Qt::Key_Return);
    EXPECT_EQ(w->rtbB->Text(), QStringLiteral("Paris"));
    EXPECT_EQ(w->rtbB->BackColor(), 0x00FF00);
    EXPECT_EQ(w->txtTypeInAnswer->text(), QStringLiteral("Paris CORRECT"));
    EXPECT_EQ(typeInColour(*w), QColor(0, 0, 255));
    EXPECT_EQ(focused(), w->cmdCorrect);

    ui::key(focused(), Qt::Key_Return); // presses Correct, which has the focus
    EXPECT_EQ(w->rtbA->Text(), QStringLiteral("Italy"));
    EXPECT_EQ(w->txtTypeInAnswer->text(), QString());
    // The colour must go back to black with the text, or the next answer would be typed in the
    // colour of the last verdict.
    EXPECT_EQ(typeInColour(*w), QColor(0, 0, 0));
    EXPECT_EQ(focused(), w->txtTypeInAnswer);

    // The case counts here, as in the LenientOptionsOff row further down, so "rome" is wrong for
    // "Rome" and the focus goes to Incorrect.
    QTest::keyClicks(focused(), QStringLiteral("rome"));
    ui::key(focused(), Qt::Key_Enter); // the keypad's Enter as well
    EXPECT_EQ(w->txtTypeInAnswer->text(), QStringLiteral("rome INCORRECT"));
    EXPECT_EQ(typeInColour(*w), QColor(255, 0, 0));
    EXPECT_EQ(focused(), w->cmdIncorrect);
    ui::key(focused(), Qt::Key_Return);
    EXPECT_EQ(w->rtbA->Text(), QStringLiteral("Spain"));
    // A wrong answer moves on to Spain but leaves Italy, card 2, unfinished, so the run still has
    // to ask it again.
    EXPECT_FALSE(w->engine().cardDone(2));
}

TEST_F(QuizWindowTest, RichTextAnswerIsGradedOnItsFirstLine)
{
    Card& c = module1().doc.card(0, 1);
    // The bold group splits the word into "Par" and "is", so the grader must work on the joined
    // plain text, not on the RTF. The \par ends the first line, and \'e9 is an e with an acute
    // accent in code page 1252.
    c.varAnswer = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss MS Sans Serif;}}"
                  "\\pard\\f0\\fs17 {\\b Par}is\\par France, \\'e9t\\'e9\\par}";
    auto w = openWindow();
    ui::click(w.get(), QStringLiteral("cmdBegin"));
    ui::type(w.get(), QStringLiteral("txtTypeInAnswer"), QStringLiteral("Paris"));
    ui::key(focused(), Qt::Key_Return);
    // Checks only the start, so line ends that the closing \par may add at the end do not matter.
    EXPECT_TRUE(w->rtbB->Text().startsWith(QStringLiteral("Paris\r\nFrance, \u00e9t\u00e9")))
        << w->rtbB->Text().toStdString();
    // "Paris" alone is correct although the answer goes on with a second line: only the first line
    // is compared.
    EXPECT_EQ(w->txtTypeInAnswer->text(), QStringLiteral("Paris CORRECT"));
}

// The rows fill this struct by position, so the order of the fields must stay as it is. The four
// flags are in the order ignoreCase, ignoreAccents, acceptSlip, force.
struct VerdictCase {
    const char* name;
    bool ignoreCase, ignoreAccents, acceptSlip, force;
    QByteArray answer; // in the code page
    const char* typed;
    const char* verdict; // UTF-8
    bool correct;
};
// gtest finds this by argument lookup and prints the row's name when a test fails; without it the
// struct would be shown as raw bytes.
void PrintTo(const VerdictCase& c, std::ostream* os)
{
    *os << c.name;
}

class VerdictShown : public QuizWindowTest, public ::testing::WithParamInterface<VerdictCase> {};

// Typed, Enter, and the verdict in the type-in box is what the student sees
// and what the control with the focus describes to a screen reader; an
// answer only a lenient rule accepts shows the expected spelling.
TEST_P(VerdictShown, InTheBoxAndToTheScreenReader)
{
    const VerdictCase& c = GetParam();
    // The row sets all four options itself, so no verdict depends on a default, and it does so
    // before the window opens.
    Settings& s = module1().settings;
    s.boolIgnoreCase = c.ignoreCase;
    s.boolIgnoreAccents = c.ignoreAccents;
    s.boolAcceptSlip = c.acceptSlip;
    s.boolForceAnswerBox = c.force;
    module1().doc.card(0, 1).varAnswer = c.answer;
    auto w = openWindow();
    accessKey(Qt::Key_B);
    ASSERT_EQ(focused(), w->txtTypeInAnswer);
    QTest::keyClicks(focused(), QString::fromUtf8(c.typed));
    ui::key(focused(), Qt::Key_Return);
    const QString verdict = QString::fromUtf8(c.verdict);
    EXPECT_EQ(w->txtTypeInAnswer->text(), verdict);
    EXPECT_EQ(typeInColour(*w), c.correct ? QColor(0, 0, 255) : QColor(255, 0, 0));
    ASSERT_NE(focused(), nullptr);
    // focused() is called again on every poll, because Reveal moves the focus. The control is the
    // verdict's button or, when the verdict is forced, the type-in box itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return focused()->accessibleDescription().contains(verdict); }, 2000))
        << focused()->accessibleDescription().toStdString();
    // Enter applies it: the card is finished when the verdict was correct.
    ui::key(focused(), Qt::Key_Return);
    // One Enter serves both outcomes: card 1 is finished after a correct verdict and stays open
    // after a wrong one.
    EXPECT_EQ(w->engine().cardDone(1), c.correct);
}

// Exact has the three lenient rules on but shows no spelling in brackets, since the typed text
// already matches. "Parsi" swaps two neighbouring letters of "Paris" and passes as one slip, while
// "Rome" stays wrong with every lenient rule on. In ForcedLenient the Press ENTER hint comes after
// the bracketed spelling.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerdictShown,
    ::testing::Values(
        VerdictCase{"Exact", true, true, true, false, "Paris", "Paris", "Paris CORRECT", true},
        VerdictCase{"Capitals", true, false, false, false, "Paris", "paris", "paris CORRECT (Paris)", true},
        VerdictCase{"Accents", false, true, false, false, "Z\xfcrich", "Zurich",
                    "Zurich CORRECT (Z\u00fcrich)", true},
        VerdictCase{"Slip", false, false, true, false, "Paris", "Parsi", "Parsi CORRECT (Paris)", true},
        VerdictCase{"ForcedLenient", true, false, false, true, "Paris", "PARIS",
                    "PARIS CORRECT (Paris) - Press ENTER", true},
        VerdictCase{"LenientOptionsOff", false, false, false, false, "Paris", "paris", "paris INCORRECT",
                    false},
        VerdictCase{"StillWrong", true, true, true, false, "Paris", "Rome", "Rome INCORRECT", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuizWindowTest, LongSideIsLaidOutToItsLastLine)
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss MS Sans Serif;}}\\pard\\f0\\fs24 ";
    for (int i = 0; i < 300; ++i)
        rtf += "Line " + QByteArray::number(i) + " {\\b of} a long card side that wraps in the box\\par\r\n";
    module1().doc.card(0, 1).varQuestion = rtf + "}";
    auto w = openWindow();
    ui::click(w.get(), QStringLiteral("cmdBegin"));
    QTextEdit* edit = w->rtbA->textEdit();
    // A QTextDocument has a page width of -1 until someone sets one, so a positive width shows
    // that the box has set it.
    EXPECT_GT(edit->document()->pageSize().width(), 0) << "the box lays out at its own width";
    // The layout catches up with the whole text, so the box scrolls to its end.
    QScrollBar* bar = edit->verticalScrollBar();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const qreal height = edit->document()->documentLayout()->documentSize().height();
            // QTextDocument lays out long texts in steps, so the last block has no lines and the
            // height is too small at first. The scroll range is right when its maximum plus the
            // visible height equals the document's height; 2 pixels are allowed for rounding.
            return edit->document()->lastBlock().layout()->lineCount() > 0 &&
                   height > 300 * edit->fontMetrics().height() &&
                   std::abs(bar->maximum() + edit->viewport()->height() - int(height)) <= 2;
        },
        5000));
    bar->setValue(bar->maximum());
    // The text ends with \par, which can leave an empty block at the end, so the search walks back
    // to the last block with text.
    QTextBlock last = edit->document()->lastBlock();
    while (last.isValid() && last.text().isEmpty())
        last = last.previous();
    EXPECT_TRUE(last.text().startsWith(QStringLiteral("Line 299"))) << last.text().toStdString();
    EXPECT_TRUE(last.layout()->lineCount() > 0);
    // The block's rectangle is in document coordinates. Subtracting the scroll position gives its
    // place in the viewport, where part of it must be visible.
    EXPECT_TRUE(edit->viewport()->rect().intersects(
        edit->document()->documentLayout()->blockBoundingRect(last).toRect().translated(0, -bar->value())));
}

TEST_F(QuizWindowTest, ForcedVerdictIsAppliedByOneEnterInTheTypeInBox)
{
    module1().settings.boolForceAnswerBox = true;
    auto w = openWindow();
    ui::click(w.get(), QStringLiteral("cmdBegin"));
    ui::type(w.get(), QStringLiteral("txtTypeInAnswer"), QStringLiteral("Rome"));
    ui::key(focused(), Qt::Key_Return);
    EXPECT_EQ(w->txtTypeInAnswer->text(), QStringLiteral("Rome INCORRECT - Press ENTER"));
    EXPECT_EQ(typeInColour(*w), QColor(255, 0, 0));
    EXPECT_EQ(focused(), w->txtTypeInAnswer) << "the box says Press ENTER, so Enter must apply it";
    // This Enter must apply the waiting verdict. If it went to Reveal again, the window would stay
    // on France.
    ui::key(focused(), Qt::Key_Return);
    EXPECT_EQ(w->rtbA->Text(), QStringLiteral("Italy"));
    EXPECT_FALSE(w->engine().cardDone(1));

    QTest::keyClicks(focused(), QStringLiteral("Rome"));
    ui::key(focused(), Qt::Key_Return);
    EXPECT_EQ(w->txtTypeInAnswer->text(), QStringLiteral("Rome CORRECT - Press ENTER"));
    EXPECT_EQ(focused(), w->txtTypeInAnswer);
    // The buttons only send the focus back while the verdict waits.
    ui::click(w.get(), QStringLiteral("cmdIncorrect"));
    EXPECT_EQ(focused(), w->txtTypeInAnswer);
    accessKey(Qt::Key_O);
    EXPECT_EQ(focused(), w->txtTypeInAnswer);
    EXPECT_EQ(w->rtbA->Text(), QStringLiteral("Italy"));
    ui::key(focused(), Qt::Key_Return);
    EXPECT_EQ(w->rtbA->Text(), QStringLiteral("Spain"));
    // Italy is finished, which proves that the click on Incorrect did not override the verdict.
    EXPECT_TRUE(w->engine().cardDone(2));
}

// One way to leave or restart a run while a forced verdict is still waiting for its Enter.
struct LeaveKeys {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const LeaveKeys& c, std::ostream* os)
{
    *os << c.name;
}

class LeaveWithAWaitingVerdict : public QuizWindowTest, public ::testing::WithParamInterface<LeaveKeys> {};

TEST_P(LeaveWithAWaitingVerdict, FirstEnterOfTheNextRunReveals)
{
    const LeaveKeys& c = GetParam();
    module1().settings.boolForceAnswerBox = true;
    // Without marks Mistake has nothing to ask and opens a message instead, which no one in this
    // test would answer.
    for (int i = 1; i <= 3; ++i)
        module1().doc.card(0, i).strMistakes.set(0, true); // so Mistake asks every card
    auto w = openWindow();
    ui::click(w.get(), QStringLiteral("cmdBegin"));
    ui::type(w.get(), QStringLiteral("txtTypeInAnswer"), QStringLiteral("Rome"));
    ui::key(focused(), Qt::Key_Return);
    // The rest of the test means something only when a verdict is really waiting, so it stops here
    // otherwise.
    ASSERT_TRUE(w->engine().boolAwaitEnter());

    // Alt keys press a button and need the wait for its animation; F10 takes effect without one.
    if (c.modifiers & Qt::AltModifier)
        accessKey(c.key);
    else
        ui::key(focused(), c.key, c.modifiers);
    EXPECT_FALSE(w->engine().boolAwaitEnter());
    EXPECT_EQ(w->txtTypeInAnswer->text(), QString()) << "no stale verdict left in the box";
    // F10 ends the run, while Begin and Mistake start a new one at once. Begin is pressed only
    // when nothing is running, so every row reaches the same point.
    if (!w->engine().boolQuizRunning())
        accessKey(Qt::Key_B);
    ASSERT_TRUE(w->engine().boolQuizRunning());
    // Remembers the card on screen. If the old verdict were still waiting, the next Enter would
    // apply it and move to another card.
    const int asked = w->engine().currentCard();
    ASSERT_EQ(focused(), w->txtTypeInAnswer);
    ui::key(focused(), Qt::Key_Return);
    EXPECT_TRUE(w->engine().boolAnswerShown()) << "the first Enter reveals";
    EXPECT_EQ(w->engine().currentCard(), asked);
    EXPECT_FALSE(w->rtbB->Text().isEmpty());
    // Nothing was typed, so the verdict follows an empty answer and the text starts with a space.
    EXPECT_EQ(w->txtTypeInAnswer->text(), QStringLiteral(" INCORRECT - Press ENTER"));
}

INSTANTIATE_TEST_SUITE_P(Keys, LeaveWithAWaitingVerdict,
                         ::testing::Values(LeaveKeys{"F10", Qt::Key_F10, Qt::NoModifier},
                                           LeaveKeys{"Begin", Qt::Key_B, Qt::AltModifier},
                                           LeaveKeys{"Mistake", Qt::Key_M, Qt::AltModifier},
                                           LeaveKeys{"Next", Qt::Key_N, Qt::AltModifier}),
                         [](const ::testing::TestParamInfo<LeaveKeys>& info) {
                             // gtest adds this to the test's name, so a row's name must be unique
                             // and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST_F(QuizWindowTest, EscapeIsDoneAndIsRefusedUnderTheStopRule)
{
    module1().settings.boolStopDone = true;
    auto w = openWindow();
    ui::click(w.get(), QStringLiteral("cmdBegin"));
    QString seen;
    // The message runs its own event loop inside the Escape key press, so the reply must be ready
    // before the key is sent.
    ui::expectModal(kMessage, ui::pressOkay(&seen));
    ui::key(focused(), Qt::Key_Escape);
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("You must finish\nthe Quiz first."));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->engine().boolQuizRunning());
    backTo(w.get());
    EXPECT_EQ(focused(), w->txtTypeInAnswer);

    // F10 is allowed under the stop rule. Once it has ended the run, the same Escape closes the
    // window.
    ui::key(focused(), Qt::Key_F10);
    EXPECT_FALSE(w->engine().boolQuizRunning());
    ui::key(focused(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

struct F10Case {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    const char* focusOn;
};

class F10Key : public QuizWindowTest, public ::testing::WithParamInterface<F10Case> {};

TEST_P(F10Key, StopsTheRunWhereverTheFocusIs)
{
    const F10Case& c = GetParam();
    // With the stop rule on, Done would be refused during the run, so the row also shows that F10
    // is exempt from it.
    module1().settings.boolStopDone = true;
    auto w = openWindow();
    ui::click(w.get(), QStringLiteral("cmdBegin"));
    ui::type(w.get(), QStringLiteral("txtTypeInAnswer"), QStringLiteral("Par"));
    QWidget* target = ui::findNamed(w.get(), QString::fromLatin1(c.focusOn));
    ASSERT_NE(target, nullptr);
    // A RichTextBox holds an inner text edit that takes the keys, so the focus must go there and
    // not to the outer widget.
    if (auto* r = qobject_cast<RichTextBox*>(target))
        target = r->textEdit();
    target->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == target; }));
    ui::key(target, Qt::Key_F10, c.modifiers);
    EXPECT_FALSE(w->engine().boolQuizRunning());
    // The half-typed "Par" must go with the run, and both sides of the info card come back.
    EXPECT_EQ(w->txtTypeInAnswer->text(), QString());
    EXPECT_EQ(w->rtbA->Text(), QStringLiteral("Name the capital."));
    EXPECT_EQ(w->rtbB->Text(), QStringLiteral("By the geography class."));
}

INSTANTIATE_TEST_SUITE_P(
    Modifiers, F10Key,
    ::testing::Values(F10Case{"Plain", Qt::NoModifier, "txtTypeInAnswer"},
                      F10Case{"Shift", Qt::ShiftModifier, "txtTypeInAnswer"},
                      F10Case{"Ctrl", Qt::ControlModifier, "cmdCorrect"},
                      F10Case{"Alt", Qt::AltModifier, "cmdReveal"},
                      F10Case{"ShiftCtrlAlt", Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
                              "rtbA"},
                      F10Case{"ShiftOnAnswerBox", Qt::ShiftModifier, "rtbB"}),
    [](const ::testing::TestParamInfo<F10Case>& info) { return std::string(info.param.name); });

// Rectangles are x, y, width and height in twips. Label B has only a position, and label A has no
// field because it stays in one place in all four styles.
struct LayoutCase {
    const char* name;
    bool overUnder, reverse;
    QRect a, b, typeIn; // in twips
    QPoint labelB;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class Layout : public QuizWindowTest, public ::testing::WithParamInterface<LayoutCase> {};

// Goes through twipsRect like the fixed places above, so expected values are rounded to pixels in
// one way.
QRect inPixels(const QRect& t)
{
    return twipsRect(t.x(), t.y(), t.width(), t.height());
}

TEST_P(Layout, PlacesTheBoxesForTheStyle)
{
    const LayoutCase& c = GetParam();
    module1().settings.boolOverUnder = c.overUnder;
    module1().settings.boolReverseQA = c.reverse;
    auto w = openWindow();
    EXPECT_EQ(w->rtbA->geometry(), inPixels(c.a));
    EXPECT_EQ(w->rtbB->geometry(), inPixels(c.b));
    EXPECT_EQ(w->txtTypeInAnswer->geometry(), inPixels(c.typeIn));
    EXPECT_EQ(w->lblB->pos(), QPoint(twips(c.labelB.x()), twips(c.labelB.y())));
    EXPECT_EQ(w->lblA->geometry(), twipsRect(1320, 120, 1092, 252));
    // The type-in box stands right above the box that Reveal fills.
    const QRect hidden = c.reverse ? c.a : c.b;
    // These three checks look at the row itself and catch a table edited out of step. In each row
    // the type-in box starts 360 twips above the hidden box; being 288 high, it leaves a gap of
    // 72.
    EXPECT_EQ(c.typeIn.left(), hidden.left());
    EXPECT_LT(c.typeIn.top(), hidden.top());
    EXPECT_LE(hidden.top() - c.typeIn.top(), 360);
    // The labels keep their texts in every style.
    EXPECT_EQ(w->lblA->text(), QStringLiteral("Question"));
    EXPECT_EQ(w->lblB->text(), QStringLiteral("Answer"));
}

// All styles end at 5652 twips: 3360 + 2292 one above the other, 360 + 5292 and 720 + 4932 side by
// side. The side whose answer is hidden gives up 360 of its height to the type-in box. Side by
// side, the right column ends at 4510 + 3182 = 7692, the same as 1200 + 6492 for the full width.
INSTANTIATE_TEST_SUITE_P(Styles, Layout,
                         ::testing::Values(LayoutCase{"OverUnder",
                                                      true,
                                                      false,
                                                      {1200, 360, 6492, 2292},
                                                      {1200, 3360, 6492, 2292},
                                                      {1200, 3000, 6492, 288},
                                                      {1320, 2760}},
                                           LayoutCase{"OverUnderReverse",
                                                      true,
                                                      true,
                                                      {1200, 720, 6492, 2292},
                                                      {1200, 3360, 6492, 2292},
                                                      {1200, 360, 6492, 288},
                                                      {1320, 3120}},
                                           LayoutCase{"SideBySide",
                                                      false,
                                                      false,
                                                      {1200, 360, 3182, 5292},
                                                      {4510, 720, 3182, 4932},
                                                      {4510, 360, 3182, 288},
                                                      {4620, 120}},
                                           LayoutCase{"SideBySideReverse",
                                                      false,
                                                      true,
                                                      {1200, 720, 3182, 4932},
                                                      {4510, 360, 3182, 5292},
                                                      {1200, 360, 3182, 288},
                                                      {4620, 120}}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(QuizWindowTest, AccessKeysReachEveryButton)
{
    // Next needs a second list to go to; its new name tells the two apart in the title.
    module1().doc.lists.push_back(capitals());
    module1().doc.lists[1].strListName = QStringLiteral("Again");
    auto w = openWindow();
    QString seen;
    ui::expectModal(kMessage, ui::pressOkay(&seen));
    accessKey(Qt::Key_R);
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Press Begin or Mistake to commence this Quiz."));
    backTo(w.get());

    accessKey(Qt::Key_B);
    accessKey(Qt::Key_R);
    EXPECT_TRUE(w->engine().boolAnswerShown());
    accessKey(Qt::Key_I);
    EXPECT_EQ(w->rtbA->Text(), QStringLiteral("Italy"));
    accessKey(Qt::Key_R);
    accessKey(Qt::Key_O);
    EXPECT_EQ(w->rtbA->Text(), QStringLiteral("Spain"));

    // Mistake finds no card to ask and congratulates at once, even though Incorrect was pressed
    // for France in the run before.
    ui::expectModal(kMessage, ui::pressOkay(&seen));
    accessKey(Qt::Key_M); // nobody has a mark
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Congratulations!\nYou did it!"));
    backTo(w.get());

    accessKey(Qt::Key_N);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cramdeck Quiz : Again (3 Questions)"));
    accessKey(Qt::Key_D);
    EXPECT_FALSE(w->isVisible());
}

// From the main window: open a quiz file through the loader and the file
// dialog, Begin, a run with one wrong answer, Done, and the mark is on disk.
TEST_F(QuizWindowTest, MainWindowOpenBeginAnswerDoneLeavesTheMarkOnDisk)
{
    TempStartDir dir;
    Module1& m = module1();
    const QString path = dir.file(QStringLiteral("geo.cdk"));
    m.doc.strQuizFile = path;
    m.doc.boolNewFile = true;
    ASSERT_EQ(writeQuizFile(m.doc), QuizWrite::Ok);
    // The document now exists only on disk. Clearing the shared state forces the windows to load
    // it, so what follows cannot pass on leftovers in memory.
    m.reset();
    m.colours.fill();
    m.settings.strQuizDir = dir.path();
    m.settings.boolMixOrder = false;
    m.settings.boolTrackMistakes = true;
    // Student numbers count from 0, so 4 is the fifth place in a card's mistake marks.
    m.roster.intStudent = 4;

    frmMain main;
    main.setOpeners(cramdeckOpeners());
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    // The loader and the file dialog are nested: the first click in this handler opens the dialog,
    // and the second runs after it has closed. Both expectations must therefore be set before
    // cmdList is clicked.
    ui::expectModal(QStringLiteral("Cramdeck Quiz Loader"), [](QWidget* loader) {
        ui::click(loader, QStringLiteral("cmdOpenFile"));
        ui::click(loader, QStringLiteral("cmdOpenList"));
    });
    ui::expectModal(QStringLiteral("Get Cramdeck Quiz"), ui::answerFileDialog(path));
    ui::click(&main, QStringLiteral("cmdList"));
    ui::verifyModals();
    ASSERT_TRUE(m.doc.boolListSelected);
    ASSERT_EQ(m.doc.intList, 0);

    QString congrats;
    bool quizSeen = false;
    // The handler runs inside the click on cmdQuiz below, so the locals it captures by reference
    // are still alive.
    ui::expectModal(QStringLiteral("Cramdeck Quiz : Capitals (3 Questions)"), [&](QWidget* win) {
        quizSeen = true;
        ui::click(win, QStringLiteral("cmdBegin"));
        // Keys go where the window's focus is, also after a message closed.
        auto target = [win] {
            // QWidget::focusWidget() remembers the window's own focus child even while the window
            // is not active, unlike QApplication::focusWidget().
            QWidget* f = win->focusWidget();
            return f ? f : win;
        };
        // Four answers for three cards: "Roma" is wrong, so Italy comes back after Spain and is
        // then answered with "Rome". That gives 2 of 3 right the first time.
        const char* answers[] = {"Paris", "Roma", "Madrid", "Rome"};
        for (const char* a : answers) {
            ui::type(win, QStringLiteral("txtTypeInAnswer"), QString::fromLatin1(a));
            ui::key(target(), Qt::Key_Return); // Reveal
            ui::key(target(), Qt::Key_Return); // the verdict's button
        }
        ui::key(target(), Qt::Key_Escape); // Done
    });
    ui::expectModal(kMessage, ui::pressOkay(&congrats));
    ui::click(&main, QStringLiteral("cmdQuiz"));
    ui::verifyModals();
    EXPECT_TRUE(quizSeen);
    EXPECT_EQ(congrats, QStringLiteral("Congratulations!\nYou did it!\n2 of 3 right the first time"));
    // The mark has been saved by now, so the document has no unsaved change left.
    EXPECT_FALSE(m.doc.boolModified);

    QuizDocument back;
    ASSERT_EQ(readQuizFile(path, back).code, QuizRead::Ok);
    // One byte for each of 50 students: 4 + 1 + 45. The Y at index 4 belongs to student 4 and
    // stays although Italy was answered correctly later.
    EXPECT_EQ(back.card(0, 2).strMistakes.bytes, QByteArray(4, 'N') + "Y" + QByteArray(45, 'N'));
    EXPECT_EQ(back.card(0, 1).strMistakes.bytes, QByteArray(50, 'N'));
    EXPECT_EQ(back.card(0, 3).strMistakes.bytes, QByteArray(50, 'N'));
    // No temporary file may be left beside the quiz after saving.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".tmp")));
}

} // namespace
