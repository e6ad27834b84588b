// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz engine without a window: a recording view stands in for frmQuiz.
#include "QuizEngine.h"
#include "Module1.h"
#include "QuizFile.h"
#include "ResultsReport.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The -1 in back means no colour has been set yet; the tests expect only non-negative colours, so
// a box the engine never coloured fails the comparison.
struct Box {
    QByteArray rtf;
    int32_t back = -1;
};

// Fields hold the latest value the engine sent, while the counters and vectors keep what a latest
// value would hide. The view also calls back into the engine through the two press methods, so
// engine must be set before a run applies a forced verdict.
class RecordingView : public QuizView {
public:
    // Not owned. The fixture's engine() points it at the newest engine.
    QuizEngine* engine = nullptr;
    Box question, answer;
    QString typeIn;
    int32_t typeInColour = -1;
    bool lamp = false;
    int lampCalls = 0;
    QString caption;
    // Starts as TypeIn, the value many checks expect, so tests set it to Correct first when they
    // need to see the engine move it.
    QuizFocus focus = QuizFocus::TypeIn;
    int focusCalls = 0;
    std::vector<QString> messages;
    // Box texts and messages in one sequence, which lets a test check that a message came before
    // the box changed. "A:" marks the question box and "B:" the answer box.
    std::vector<std::string> log;
    int correctPresses = 0, incorrectPresses = 0;
    bool closed = false;

    Box& box(QuizBox b) { return b == QuizBox::Question ? question : answer; }
    const Box& box(QuizBox b) const { return b == QuizBox::Question ? question : answer; }

    void setBoxRtf(QuizBox b, const QByteArray& rtf) override
    {
        box(b).rtf = rtf;
        log.push_back(std::string(b == QuizBox::Question ? "A:" : "B:") + rtf.toStdString());
    }
    void setBoxBackColor(QuizBox b, int32_t colour) override { box(b).back = colour; }
    QString typeInText() const override { return typeIn; }
    void setTypeInText(const QString& t) override { typeIn = t; }
    void setTypeInColor(int32_t c) override { typeInColour = c; }
    void setLamp(bool lit) override
    {
        lamp = lit;
        ++lampCalls;
    }
    void setCaption(const QString& c) override { caption = c; }
    void requestFocus(QuizFocus f) override
    {
        focus = f;
        ++focusCalls;
    }
    void showMessage(const QString& text) override
    {
        messages.push_back(text);
        log.push_back("msg:" + text.toStdString());
    }
    // Behaves like a click on the button: it counts the press, then re-enters the engine. Tests
    // that grade by calling correct() directly leave the count alone, so a nonzero count means the
    // engine itself asked for the press.
    void pressCorrect() override
    {
        ++correctPresses;
        engine->correct();
    }
    void pressIncorrect() override
    {
        ++incorrectPresses;
        engine->incorrect();
    }
    void closeWindow() override { closed = true; }
};

// A generator that hands out a fixed row of draws and counts its seedings.
class FixedUniform : public UniformSource {
public:
    // The engine takes ownership of the generator, so a test reads the counts through these
    // optional pointers. They are not owned and must outlive the engine.
    explicit FixedUniform(std::vector<double> draws, int* seeds = nullptr, int* drawn = nullptr)
        : m_draws(std::move(draws)), m_seeds(seeds), m_drawn(drawn)
    {
    }
    // Rewinds to the first draw, so a second mixed run gets the same row again.
    void seedFromClock() override
    {
        m_next = 0;
        if (m_seeds)
            ++*m_seeds;
    }
    double draw() override
    {
        if (m_drawn)
            ++*m_drawn;
        // Starts over when the row is used up; an empty row yields 0.0, which also avoids a modulo
        // by zero.
        return m_draws.empty() ? 0.0 : m_draws[m_next++ % m_draws.size()];
    }

private:
    std::vector<double> m_draws;
    size_t m_next = 0;
    int* m_seeds;
    int* m_drawn;
};

// Shown alone when a run finds no card to ask; congrats() adds the score line for other runs.
const QString kCongrats = QStringLiteral("Congratulations!\rYou did it!");
// The message at the end of a run that asked cards.
QString congrats(const char* result)
{
    return kCongrats + QChar(13) + QString::fromLatin1(result);
}
const QString kMustFinish = QStringLiteral("You must finish\rthe Quiz first.");
const QString kPressBegin = QStringLiteral("Press Begin or Mistake to commence this Quiz.");

// Builds a list whose cards[0] is the info card, so question i sits at index i and a list of 5
// questions holds 6 cards. The four colours differ, which lets a test tell from the background
// alone which side of which kind of card is shown.
QuizList makeList(const QString& name, int questions)
{
    QuizList list;
    list.strListName = name;
    Card info;
    info.varQuestion = "Info " + name.toLatin1();
    info.varAnswer = "Author " + name.toLatin1();
    info.intColorA = 5; // Yellow
    info.intColorB = 6; // Cyan
    list.cards.push_back(info);
    for (int i = 1; i <= questions; ++i) {
        Card c;
        c.varQuestion = "Q" + QByteArray::number(i);
        c.varAnswer = "A" + QByteArray::number(i);
        c.intColorA = 3; // Green
        c.intColorB = 4; // Magenta
        list.cards.push_back(c);
    }
    return list;
}

class QuizEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m().reset();
        m().colours.fill();
        // Runs follow card order unless a test turns mixing on, so expected sequences can be
        // written out.
        m().settings.boolMixOrder = false;
        m().doc.boolFileOpen = true;
        m().doc.lists.push_back(makeList(QStringLiteral("Capitals"), 5));
        m().doc.intList = 0;
        m().doc.boolListSelected = true;
    }
    Module1& m() { return m_state; }
    // Card c of the current list, by reference, so a test can edit it in place; 0 is the info
    // card.
    Card& card(int c) { return m().doc.card(m().doc.intList, c); }

    // Replaces the engine and opens it as a new window would. The earlier engine is destroyed, so
    // references from an earlier call must not be used again. The view and the document are kept:
    // messages and press counts add up across engines unless the test clears them.
    QuizEngine& engine(std::unique_ptr<UniformSource> random = nullptr)
    {
        m_engine = std::make_unique<QuizEngine>(m(), view, std::move(random));
        view.engine = m_engine.get();
        m_engine->open();
        return *m_engine;
    }

    // Answers every card as it comes, Incorrect for the cards listed in
    // wrongOnce the first time they are asked, and returns the cards asked.
    std::vector<int> answerRun(std::set<int> wrongOnce = {})
    {
        std::vector<int> asked;
        // The cap turns a run that never ends into a failed comparison instead of a hanging test.
        while (m_engine->boolQuizRunning() && asked.size() < 1000) {
            const int c = m_engine->currentCard();
            asked.push_back(c);
            // Grading is ignored until the card is revealed, so this must come first. The helper
            // needs boolForceAnswerBox off, since a waiting verdict ignores both direct grading
            // calls.
            m_engine->reveal();
            // erase() returns 1 and removes the card the first time, then 0. With {2}, card 2 is
            // graded Incorrect once and Correct when it comes back.
            if (wrongOnce.erase(c))
                m_engine->incorrect();
            else
                m_engine->correct();
        }
        return asked;
    }

    // The engine's own state, handed to it as the quiz window hands it the
    // shared one.
    Module1 m_state;
    RecordingView view;
    // Declared after m_state and view so that it is destroyed before them; the engine works on
    // both.
    std::unique_ptr<QuizEngine> m_engine;
};

TEST_F(QuizEngineTest, OpenShowsCaptionInfoCardAndUnlitLamp)
{
    // Makes 13 cards, and the caption must say 12: the info card is not counted.
    m().doc.lists[0] = makeList(QStringLiteral("Capitals"), 12);
    card(0).intColorB = 42; // a foreign file's colour index
    QuizEngine& e = engine();
    EXPECT_EQ(view.caption, QStringLiteral("Cramdeck Quiz : Capitals (12 Questions)"));
    EXPECT_EQ(view.question.rtf, QByteArray("Info Capitals"));
    // Colours carry red in the low byte, so Yellow is 0x00FFFF and not 0xFFFF00.
    EXPECT_EQ(view.question.back, 0x00FFFF);
    EXPECT_EQ(view.answer.rtf, QByteArray("Author Capitals"));
    EXPECT_EQ(view.answer.back, 0xFFFFFF) << "an index outside the table shows White";
    EXPECT_FALSE(view.lamp);
    // The lamp field is false from the start, so only the count proves that open() really switched
    // it off.
    EXPECT_EQ(view.lampCalls, 1);
    // Position 0 is before the first question; a run starts one further on, at 1.
    EXPECT_EQ(e.intPos(), 0);
    EXPECT_FALSE(e.boolQuizRunning());
}

TEST_F(QuizEngineTest, SequentialRunsStartAfterThePreviousPosition)
{
    QuizEngine& e = engine();
    e.begin();
    EXPECT_TRUE(view.lamp);
    EXPECT_EQ(view.question.rtf, QByteArray("Q1"));
    EXPECT_EQ(view.question.back, 0x00FF00);
    // The side still to be guessed is an empty box on White, not on its own colour, until it is
    // revealed.
    EXPECT_EQ(view.answer.rtf, QByteArray());
    EXPECT_EQ(view.answer.back, 0xFFFFFF);
    EXPECT_EQ(answerRun(), (std::vector<int>{1, 2, 3, 4, 5}));
    const QString done = congrats("5 of 5 right the first time");
    EXPECT_EQ(view.messages, (std::vector<QString>{done}));
    EXPECT_FALSE(view.lamp);
    EXPECT_EQ(view.question.rtf, QByteArray("Info Capitals"));
    EXPECT_EQ(view.answer.rtf, QByteArray("Author Capitals"));
    // The info card returns only after the message has been closed.
    const auto msg = std::find(view.log.begin(), view.log.end(), "msg:" + done.toStdString());
    // Stops the test here if the message is missing, because the next line steps on from this
    // iterator.
    ASSERT_NE(msg, view.log.end());
    EXPECT_EQ(*(msg + 1), "A:Info Capitals");
    // After card 5 the position wraps to 1, where no open card is left. The next run starts one
    // further on, which gives 2, 3, 4, 5, 1 below.
    EXPECT_EQ(e.intPos(), 1);

    e.begin();
    EXPECT_EQ(answerRun(), (std::vector<int>{2, 3, 4, 5, 1}));

    // Next (back to the same, only list) starts from card 1 again.
    e.next();
    e.begin();
    EXPECT_EQ(answerRun(), (std::vector<int>{1, 2, 3, 4, 5}));

    // So does a fresh opening of the window.
    QuizEngine& reopened = engine();
    reopened.begin();
    EXPECT_EQ(answerRun(), (std::vector<int>{1, 2, 3, 4, 5}));
}

// A card graded Incorrect stays open, and the search for the next open card goes on from the
// current position and wraps. With card 2 wrong out of five, 3, 4 and 5 come first and then 2
// again.
TEST_F(QuizEngineTest, IncorrectCardsComeBackInTheSameRun)
{
    engine().begin();
    EXPECT_EQ(answerRun({2}), (std::vector<int>{1, 2, 3, 4, 5, 2}));

    m().doc.lists[0] = makeList(QStringLiteral("Three"), 3);
    engine().begin();
    EXPECT_EQ(answerRun({3}), (std::vector<int>{1, 2, 3, 3})) << "the last card comes back at once";

    // With a single card the search comes straight back to the card it started from.
    m().doc.lists[0] = makeList(QStringLiteral("One"), 1);
    engine().begin();
    EXPECT_EQ(answerRun({1}), (std::vector<int>{1, 1}));
}

TEST_F(QuizEngineTest, ShuffleSwapsEachPositionWithOneFromTheWholeRange)
{
    int seeds = 0, drawn = 0;
    m().settings.boolMixOrder = true;
    // A draw r picks position int(r * n) + 1. With n = 5 the row gives 0.0 -> 1, 0.99 -> 5, 0.5 ->
    // 3, 0.2 -> 2 and 0.7 -> 4.
    QuizEngine& e =
        engine(std::make_unique<FixedUniform>(std::vector<double>{0.0, 0.99, 0.5, 0.2, 0.7}, &seeds, &drawn));
    e.begin();
    // 1: j=1; 2: j=5 -> 1 5 3 4 2; 3: j=3; 4: j=2 -> 1 4 3 5 2; 5: j=4 -> 1 4 3 2 5.
    EXPECT_EQ(e.intOrder(), (std::vector<int16_t>{0, 1, 4, 3, 2, 5}));
    EXPECT_EQ(seeds, 1);
    // One draw for each position, even where a card is swapped with itself.
    EXPECT_EQ(drawn, 5);
    EXPECT_EQ(answerRun(), (std::vector<int>{1, 4, 3, 2, 5}));

    // Each mixed run takes a fresh seed.
    e.begin();
    EXPECT_EQ(seeds, 2);

    // A draw just below 1 picks the last position.
    m().doc.lists[0] = makeList(QStringLiteral("Two"), 2);
    // With n = 2 the first draw gives 1.99..., cut to 1, so position 2; rounding up would point at
    // position 3, past the end. The second draw gives position 1 and swaps the pair back.
    QuizEngine& two = engine(std::make_unique<FixedUniform>(std::vector<double>{0.999999999, 0.0}));
    two.begin();
    EXPECT_EQ(two.intOrder(), (std::vector<int16_t>{0, 1, 2})) << "1<->2 then 2<->1";

    // Without mixing nothing is drawn.
    m().settings.boolMixOrder = false;
    seeds = drawn = 0;
    QuizEngine& plain = engine(std::make_unique<FixedUniform>(std::vector<double>{0.5}, &seeds, &drawn));
    plain.begin();
    EXPECT_EQ(seeds + drawn, 0);
}

TEST_F(QuizEngineTest, ClockSeededShuffleAsksEveryCardOnceAlsoBeyond99Questions)
{
    // A foreign file may hold more questions than the editor makes.
    m().doc.lists[0] = makeList(QStringLiteral("Long"), 150);
    m().settings.boolMixOrder = true;
    // No generator is passed, so the order differs between test runs. That is why the cards asked
    // are sorted before they are compared.
    QuizEngine& e = engine();
    e.begin();
    std::vector<int> asked = answerRun();
    ASSERT_EQ(asked.size(), 150u);
    std::vector<int> sorted = asked;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 150; ++i)
        EXPECT_EQ(sorted[size_t(i)], i + 1);
    EXPECT_EQ(view.messages, (std::vector<QString>{congrats("150 of 150 right the first time")}));

    // The upper bound must stay open: a draw of exactly 1.0 with 5 cards would pick position 6.
    ClockSeededUniform g;
    g.seedFromClock();
    for (int i = 0; i < 10000; ++i) {
        const double r = g.draw();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST_F(QuizEngineTest, NinetyNineQuestionsRunInOrder)
{
    m().doc.lists[0] = makeList(QStringLiteral("Full"), 99);
    engine().begin();
    std::vector<int> expected;
    for (int i = 1; i <= 99; ++i)
        expected.push_back(i);
    // When card 99 is graded wrong the other 98 are finished, so it is asked again at once and the
    // run has 100 steps.
    expected.push_back(99);
    EXPECT_EQ(answerRun({99}), expected);
}

// Such a list still has its info card, so the engine has to count questions and not cards. Begin
// and Mistake both refuse with the same message and leave the info card showing.
TEST_F(QuizEngineTest, ListWithoutQuestionsDoesNotStart)
{
    m().doc.lists[0] = makeList(QStringLiteral("Empty"), 0);
    QuizEngine& e = engine();
    e.begin();
    e.mistake();
    EXPECT_EQ(view.messages, (std::vector<QString>{QStringLiteral("There are no Questions!"),
                                                   QStringLiteral("There are no Questions!")}));
    EXPECT_FALSE(e.boolQuizRunning());
    EXPECT_FALSE(view.lamp);
    EXPECT_EQ(view.question.rtf, QByteArray("Info Empty"));
}

TEST_F(QuizEngineTest, GradingWithoutARunOrBeforeRevealing)
{
    QuizEngine& e = engine();
    e.reveal();
    e.correct();
    e.incorrect();
    // One message for each of the three calls: Reveal, Correct and Incorrect all need a running
    // quiz.
    EXPECT_EQ(view.messages, (std::vector<QString>(3, kPressBegin)));

    e.begin();
    // Set to Correct beforehand so that TypeIn afterwards can only come from the engine.
    view.focus = QuizFocus::Correct;
    e.correct();
    EXPECT_EQ(view.focus, QuizFocus::TypeIn);
    view.focus = QuizFocus::Correct;
    e.incorrect();
    EXPECT_EQ(view.focus, QuizFocus::TypeIn);
    EXPECT_EQ(e.currentCard(), 1) << "unrevealed cards are not graded";
    // Still the three from before the run. Grading too early during a run moves the focus back
    // without a message.
    EXPECT_EQ(view.messages.size(), 3u);

    // A second Reveal changes nothing.
    view.typeIn = QStringLiteral("A1");
    e.reveal();
    EXPECT_EQ(view.typeIn, QStringLiteral("A1 CORRECT"));
    // The verdict was written into the type-in text itself, so grading again would compare "A1
    // CORRECT" with the answer and turn a right card into a wrong one.
    e.reveal();
    EXPECT_EQ(view.typeIn, QStringLiteral("A1 CORRECT"));
}

// One typed text against one stored answer. The name becomes part of the test name, so it must be
// unique and hold only letters and digits. force is the boolForceAnswerBox setting.
struct GradeCase {
    const char* name;
    QString typed;
    QByteArray answer;
    bool force;
    QString verdict;
    int32_t colour;
    QuizFocus focus;
    bool typedCorrect;
};

// GoogleTest finds this by argument lookup and prints the case's name in failures; without it the
// struct would appear as raw bytes.
void PrintTo(const GradeCase& g, std::ostream* os)
{
    *os << g.name;
}

class Grading : public QuizEngineTest, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(Grading, ComparesWithTheFirstLineExactly)
{
    const GradeCase& g = GetParam();
    card(1).varAnswer = g.answer;
    // A colour other than White and other than the list's usual Magenta, so the check after the
    // reveal shows that the card's own index was looked up.
    card(1).intColorB = 2;
    m().settings.boolForceAnswerBox = g.force;
    QuizEngine& e = engine();
    e.begin();
    EXPECT_EQ(view.typeInColour, kQuizBlack);
    view.typeIn = g.typed;
    e.reveal();
    // The whole stored side is shown, although only its first line is compared.
    EXPECT_EQ(view.answer.rtf, g.answer);
    EXPECT_EQ(view.answer.back, 0xFF0000) << "the revealed side on its own colour";
    EXPECT_EQ(view.typeIn, g.verdict);
    EXPECT_EQ(view.typeInColour, g.colour);
    EXPECT_EQ(view.focus, g.focus);
    EXPECT_EQ(e.boolTypedCorrect(), g.typedCorrect);
    // With the setting on, a verdict waits for Enter whether it is right or wrong.
    EXPECT_EQ(e.boolAwaitEnter(), g.force);
    EXPECT_TRUE(e.boolAnswerShown());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Grading,
    ::testing::Values(
        GradeCase{"Exact", "Paris", "Paris", false, "Paris CORRECT", kQuizBlue, QuizFocus::Correct, true},
        GradeCase{"CaseCounts", "Paris", "paris", false, "Paris INCORRECT", kQuizRed, QuizFocus::Incorrect,
                  false},
        // Spaces around the typed text are not seen, so they do not count.
        GradeCase{"TrailingBlank", "Paris ", "Paris", false, "Paris  CORRECT", kQuizBlue, QuizFocus::Correct,
                  true},
        GradeCase{"BlanksAround", " Paris  ", "Paris", true, " Paris   CORRECT - Press ENTER", kQuizBlue,
                  QuizFocus::TypeIn, true},
        GradeCase{"BlankInside", "Pa ris", "Paris", false, "Pa ris INCORRECT", kQuizRed, QuizFocus::Incorrect,
                  false},
        GradeCase{"TwoLineAnswer", "Paris", "Paris\r\nFrance", false, "Paris CORRECT", kQuizBlue,
                  QuizFocus::Correct, true},
        GradeCase{"SecondLineIsNotCompared", "France", "Paris\r\nFrance", false, "France INCORRECT", kQuizRed,
                  QuizFocus::Incorrect, false},
        GradeCase{"NothingTyped", "", "Paris", false, "", kQuizRed, QuizFocus::Incorrect, false},
        GradeCase{"NothingTypedEmptyAnswer", "", "", false, "", kQuizBlue, QuizFocus::Correct, true},
        GradeCase{"NothingTypedAnswerStartsWithBreak", "", "\r\nParis", false, "", kQuizBlue,
                  QuizFocus::Correct, true},
        // The forced verdict says "Press ENTER": the focus stays where Enter applies it.
        GradeCase{"ForcedCorrect", "Paris", "Paris", true, "Paris CORRECT - Press ENTER", kQuizBlue,
                  QuizFocus::TypeIn, true},
        GradeCase{"ForcedIncorrect", "Rome", "Paris", true, "Rome INCORRECT - Press ENTER", kQuizRed,
                  QuizFocus::TypeIn, false},
        GradeCase{"ForcedNothingTyped", "", "Paris", true, " INCORRECT - Press ENTER", kQuizRed,
                  QuizFocus::TypeIn, false},
        // Sides as the editor stores them: RTF, read by the codec.
        GradeCase{"RtfFormattedRuns", "Paris", "{\\rtf1\\ansi {\\b Par}{\\i is}\\par}", false,
                  "Paris CORRECT", kQuizBlue, QuizFocus::Correct, true},
        GradeCase{"RtfSecondParagraphIsNotCompared", "Paris", "{\\rtf1\\ansi Paris\\par France\\par}", false,
                  "Paris CORRECT", kQuizBlue, QuizFocus::Correct, true},
        GradeCase{"RtfLineBreakEndsTheFirstLine", "France", "{\\rtf1\\ansi Paris\\line France\\par}", false,
                  "France INCORRECT", kQuizRed, QuizFocus::Incorrect, false},
        GradeCase{"RtfCodePageCharacter", QString::fromUtf8("Caf\xc3\xa9"),
                  "{\\rtf1\\ansi\\ansicpg1252 Caf\\'e9\\par}", false,
                  QString::fromUtf8("Caf\xc3\xa9 CORRECT"), kQuizBlue, QuizFocus::Correct, true},
        GradeCase{"RtfUnicodeCharacter", QString::fromUtf8("\xce\xb1"), "{\\rtf1\\ansi \\u945?\\par}", false,
                  QString::fromUtf8("\xce\xb1 CORRECT"), kQuizBlue, QuizFocus::Correct, true},
        GradeCase{"RtfMarkupIsNotTheAnswer", "\\b Paris", "{\\rtf1\\ansi\\b Paris\\par}", false,
                  "\\b Paris INCORRECT", kQuizRed, QuizFocus::Incorrect, false}),
    [](const ::testing::TestParamInfo<GradeCase>& info) { return std::string(info.param.name); });

TEST_F(QuizEngineTest, ForcedVerdictIsAppliedOnlyByTheNextReveal)
{
    m().settings.boolForceAnswerBox = true;
    m().settings.boolTrackMistakes = true;
    QuizEngine& e = engine();
    e.begin();
    view.typeIn = QStringLiteral("Rome");
    e.reveal();
    ASSERT_TRUE(e.boolAwaitEnter());
    EXPECT_EQ(view.typeInColour, kQuizRed);

    // While a verdict waits, both buttons only send the focus back to the type-in box. Otherwise a
    // student could press Correct after typing "Rome".
    for (auto press : {&QuizEngine::correct, &QuizEngine::incorrect}) {
        view.focus = QuizFocus::Correct;
        (e.*press)();
        EXPECT_EQ(view.focus, QuizFocus::TypeIn);
        EXPECT_EQ(e.currentCard(), 1);
        EXPECT_TRUE(e.boolAwaitEnter());
    }
    // Tracking is on, so a direct press of Incorrect that got through would have marked the card
    // and set this flag.
    EXPECT_FALSE(m().doc.boolModified);

    // The second reveal makes the view press the button that matches the verdict, and the view
    // calls back into incorrect(). By the time it returns, the next card is already shown.
    e.reveal(); // Enter
    EXPECT_FALSE(e.boolAwaitEnter());
    EXPECT_EQ(view.incorrectPresses, 1);
    EXPECT_EQ(view.correctPresses, 0);
    // mid() gives an empty array when the text is too short, so missing marks fail the check
    // instead of reading past the end.
    EXPECT_TRUE(card(1).strMistakes.bytes.mid(0, 1) == "Y") << "acts as Incorrect";
    EXPECT_EQ(e.currentCard(), 2);
    EXPECT_EQ(view.typeIn, QString());
    EXPECT_EQ(view.typeInColour, kQuizBlack);

    view.typeIn = QStringLiteral("A2");
    // The first call grades the typed text, the second applies the verdict.
    e.reveal();
    e.reveal();
    EXPECT_EQ(view.correctPresses, 1);
    EXPECT_TRUE(e.cardDone(2));
    EXPECT_EQ(e.currentCard(), 3);
}

// Only the roles are swapped: each side keeps its own box and its own colour, and the typed text
// is compared with the question side.
TEST_F(QuizEngineTest, ReverseModeShowsTheAnswerAndRevealsTheQuestion)
{
    m().settings.boolReverseQA = true;
    QuizEngine& e = engine();
    e.begin();
    EXPECT_EQ(view.question.rtf, QByteArray());
    EXPECT_EQ(view.question.back, 0xFFFFFF);
    EXPECT_EQ(view.answer.rtf, QByteArray("A1"));
    EXPECT_EQ(view.answer.back, 0xFF00FF);
    view.typeIn = QStringLiteral("Q1");
    e.reveal();
    EXPECT_EQ(view.question.rtf, QByteArray("Q1"));
    EXPECT_EQ(view.question.back, 0x00FF00);
    EXPECT_EQ(view.typeIn, QStringLiteral("Q1 CORRECT"));
    e.correct();
    // This is the side already on show for card 2. It counts as wrong because Q2 is now the
    // expected text.
    view.typeIn = QStringLiteral("A2");
    e.reveal();
    EXPECT_EQ(view.typeIn, QStringLiteral("A2 INCORRECT"));
}

// slot is the student's zero-based place in the mark text, which has one character for each of 50
// students.
struct MarkCase {
    int slot;
    QByteArray before;
    QByteArray after;
};

TEST_F(QuizEngineTest, IncorrectRecordsTheStudentsMark)
{
    const std::vector<MarkCase> cases = {
        {0, QByteArray(50, 'N'), "Y" + QByteArray(49, 'N')},
        {4, QByteArray(50, 'N'), QByteArray(4, 'N') + "Y" + QByteArray(45, 'N')},
        {49, QByteArray(50, 'N'), QByteArray(49, 'N') + "Y"},
        {2, "NNY" + QByteArray(47, 'N'), "NNY" + QByteArray(47, 'N')}, // already marked: stays
        // A foreign file's short marks keep their characters and grow to 50.
        {7, "YNY", "YNY" + QByteArray(4, 'N') + "Y" + QByteArray(42, 'N')},
    };
    m().settings.boolTrackMistakes = true;
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.slot);
        // Cleared on every pass, since the same document serves all cases. The flag is expected
        // even where the mark was already Y.
        m().doc.boolModified = false;
        m().roster.intStudent = int16_t(c.slot);
        card(1).strMistakes.bytes = c.before;
        // A new engine starts before the first position again, so every pass grades card 1.
        QuizEngine& e = engine();
        e.begin();
        e.reveal();
        e.incorrect();
        EXPECT_EQ(card(1).strMistakes.bytes, c.after);
        EXPECT_TRUE(m().doc.boolModified);
        // The neighbouring card keeps its fifty N: only the card being asked is marked.
        EXPECT_EQ(card(2).strMistakes.bytes, QByteArray(50, 'N'));
    }
}

TEST_F(QuizEngineTest, IncorrectRecordsNothingWithoutTrackingOrAStudentSlot)
{
    struct Case {
        bool track;
        int slot;
    };
    // One case for each reason not to record: tracking off, no slot at all, and slot 50, the first
    // past the valid range 0 to 49.
    for (const Case c : {Case{false, 0}, Case{true, -1}, Case{true, 50}}) {
        SCOPED_TRACE(c.slot);
        m().settings.boolTrackMistakes = c.track;
        m().roster.intStudent = int16_t(c.slot);
        QuizEngine& e = engine();
        e.begin();
        e.reveal();
        e.incorrect();
        EXPECT_EQ(card(1).strMistakes.bytes, QByteArray(50, 'N'));
        EXPECT_FALSE(m().doc.boolModified);
        EXPECT_EQ(e.currentCard(), 2) << "the quiz goes on";
    }
}

TEST_F(QuizEngineTest, MistakeAsksOnlyTheStudentsMarkedCards)
{
    m().doc.lists[0] = makeList(QStringLiteral("Ten"), 10);
    // Tracking is on, so the unchanged document below is due to the mistake run itself and not to
    // the setting.
    m().settings.boolTrackMistakes = true;
    m().roster.intStudent = 3;
    card(3).strMistakes.set(3, true);
    card(7).strMistakes.set(3, true);
    card(5).strMistakes.set(2, true); // another student's mistake
    QuizEngine& e = engine();
    e.mistake();
    EXPECT_TRUE(e.boolMistakeMode());
    // Incorrect in a mistake run records nothing new; Correct keeps the marks.
    EXPECT_EQ(answerRun({3, 7}), (std::vector<int>{3, 7, 3, 7}));
    EXPECT_FALSE(m().doc.boolModified);
    EXPECT_TRUE(card(3).strMistakes.bytes.mid(3, 1) == "Y");
    EXPECT_TRUE(card(7).strMistakes.bytes.mid(3, 1) == "Y");
    // Only the two marked cards were asked, both wrong the first time.
    EXPECT_EQ(view.messages, (std::vector<QString>{congrats("0 of 2 right the first time")}));

    // Begin afterwards is an ordinary run again, and records.
    e.begin();
    EXPECT_FALSE(e.boolMistakeMode());
    e.reveal();
    e.incorrect();
    // Checked through the document flag, because the card asked depends on the position the
    // mistake run left behind.
    EXPECT_TRUE(m().doc.boolModified);
}

// op is the way out of the run and stopRule the boolStopDone setting. With the rule on, Begin,
// Mistake and Next are refused and the verdict must survive, while abandon() still gets through.
struct LeaveCase {
    const char* name;
    void (QuizEngine::*op)();
    bool stopRule;
    bool dropped; // whether the waiting verdict is gone afterwards
};

void PrintTo(const LeaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeavingARun : public QuizEngineTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingARun, DropsAWaitingVerdictUnlessTheRunGoesOn)
{
    const LeaveCase& c = GetParam();
    m().settings.boolForceAnswerBox = true;
    m().settings.boolStopDone = c.stopRule;
    for (int i = 1; i <= 5; ++i)
        card(i).strMistakes.set(0, true); // so Mistake has cards to ask
    QuizEngine& e = engine();
    e.begin();
    view.typeIn = QStringLiteral("A1");
    e.reveal();
    ASSERT_TRUE(e.boolAwaitEnter());

    (e.*c.op)();
    EXPECT_EQ(e.boolAwaitEnter(), !c.dropped);
    // A refused call must leave the run as it was, with both the waiting verdict and its text.
    if (!c.dropped) {
        EXPECT_EQ(view.typeIn, QStringLiteral("A1 CORRECT - Press ENTER"));
        return;
    }
    EXPECT_EQ(view.typeIn, QString());
    EXPECT_EQ(view.typeInColour, kQuizBlack);

    // The next run's first Enter reveals its card instead of grading it
    // with the old verdict.
    if (!e.boolQuizRunning())
        e.begin();
    // The card depends on the way out: Begin goes on from position 1 to card 2, while Next resets
    // the position and leads to card 1. The typed text is therefore built from the card really
    // asked.
    const int asked = e.currentCard();
    view.typeIn = QStringLiteral("A") + QString::number(asked);
    e.reveal();
    EXPECT_TRUE(e.boolAnswerShown());
    EXPECT_EQ(e.currentCard(), asked);
    // Any press here would mean that the old verdict was applied to the new card.
    EXPECT_EQ(view.correctPresses + view.incorrectPresses, 0);
    EXPECT_EQ(view.typeIn, QStringLiteral("A%1 CORRECT - Press ENTER").arg(asked));
}

INSTANTIATE_TEST_SUITE_P(Ops, LeavingARun,
                         ::testing::Values(LeaveCase{"F10", &QuizEngine::abandon, false, true},
                                           LeaveCase{"Begin", &QuizEngine::begin, false, true},
                                           LeaveCase{"Mistake", &QuizEngine::mistake, false, true},
                                           LeaveCase{"Next", &QuizEngine::next, false, true},
                                           LeaveCase{"F10UnderStopRule", &QuizEngine::abandon, true, true},
                                           LeaveCase{"BeginRefused", &QuizEngine::begin, true, false},
                                           LeaveCase{"MistakeRefused", &QuizEngine::mistake, true, false},
                                           LeaveCase{"NextRefused", &QuizEngine::next, true, false}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) {
                             return std::string(info.param.name);
                         });

// A card is skipped only if the student's character is exactly N. For slot 4, "NNN" has no such
// character and "X" is something else, so both cards are asked.
TEST_F(QuizEngineTest, MistakeKeepsCardsWhoseMarkIsNotN)
{
    m().roster.intStudent = 4;
    card(2).strMistakes.bytes = "NNN";                                          // shorter than the slot
    card(4).strMistakes.bytes = QByteArray(4, 'N') + "X" + QByteArray(45, 'N'); // not "N"
    QuizEngine& e = engine();
    e.mistake();
    EXPECT_EQ(answerRun(), (std::vector<int>{2, 4}));
}

// The Mistake run and the results report read a mark by the same rule: the
// cards a Mistake run asks are exactly the ones the score leaves out.
class MarksRule : public QuizEngineTest, public ::testing::WithParamInterface<QByteArray> {};

TEST_P(MarksRule, MistakeRunAsksWhatTheReportCountsAsWrong)
{
    const int slot = 4;
    m().roster.intStudent = slot;
    card(1).strMistakes.bytes = GetParam();
    // Two cards get the text under test and the other three stay clear. With "NNNNY" the run asks
    // 2 cards and the report counts 3 right: 2 = 5 - 3.
    card(3).strMistakes.bytes = GetParam();
    QuizEngine& e = engine();
    e.mistake();
    // With clear marks, as in "NNNNN", the mistake run ends at once and asks nothing, which must
    // match a full score of 5.
    const std::vector<int> asked = e.boolQuizRunning() ? answerRun() : std::vector<int>{};
    const QuizList& list = m().doc.currentList();
    EXPECT_EQ(int(asked.size()), list.intLastCard() - questionsRight(list, slot));
    for (int c : asked)
        EXPECT_FALSE(list.cards[size_t(c)].strMistakes.isClear(slot)) << c;
}

// The lengths lie around slot 4: "NNNN" stops just before it and counts as wrong, "NNNNN" just
// reaches it and is clear.
INSTANTIATE_TEST_SUITE_P(Texts, MarksRule,
                         ::testing::Values(QByteArray(), QByteArray("NNNN"), QByteArray("NNNNN"),
                                           QByteArray("NNNNY"), QByteArray("NNNNx"), QByteArray(50, 'N'),
                                           QByteArray(50, 'Y')));

// How the run went: a card wrong once is not right the first time, however
// often it comes back; a card right at once is.
struct RunCase {
    // Cards to grade Incorrect when first asked; answerRun() grades them Correct when they return,
    // so every run ends and shows its message.
    std::set<int> wrongOnce;
    const char* result;
};
class RunResult : public QuizEngineTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunResult, TheEndOfARunSaysHowManyWereRightTheFirstTime)
{
    engine().begin();
    answerRun(GetParam().wrongOnce);
    EXPECT_EQ(view.messages, (std::vector<QString>{congrats(GetParam().result)}));
}

// With {1, 5} the run asks seven times, but the score counts cards: 5 - 2 = 3.
INSTANTIATE_TEST_SUITE_P(Runs, RunResult,
                         ::testing::Values(RunCase{{}, "5 of 5 right the first time"},
                                           RunCase{{2}, "4 of 5 right the first time"},
                                           RunCase{{1, 5}, "3 of 5 right the first time"},
                                           RunCase{{1, 2, 3, 4, 5}, "0 of 5 right the first time"}));

// The arguments are the number right the first time and the number of cards asked.
TEST(RunResultText, OneCardRunsReadAsGiven)
{
    EXPECT_EQ(runResult(1, 1), QStringLiteral("1 of 1 right the first time"));
    EXPECT_EQ(runResult(0, 1), QStringLiteral("0 of 1 right the first time"));
}

TEST_F(QuizEngineTest, MistakeWithNothingMarkedEndsAtOnce)
{
    // A mark for slot 0, so the list does hold mistakes, just none for the students tried below.
    card(2).strMistakes.set(0, true);
    // Slot 1 has no marks; a typed-in student has no slot and so no marks.
    for (const int slot : {1, -1}) {
        SCOPED_TRACE(slot);
        // The view outlives the engine of the previous pass, so its message would still be there.
        view.messages.clear();
        m().roster.intStudent = int16_t(slot);
        QuizEngine& e = engine();
        e.mistake();
        // No score line follows, because no card was asked.
        EXPECT_EQ(view.messages, (std::vector<QString>{kCongrats}));
        EXPECT_FALSE(e.boolQuizRunning());
        EXPECT_FALSE(view.lamp);
        EXPECT_EQ(view.question.rtf, QByteArray("Info Capitals"));
    }
}

// The finished flags are cleared but the position is kept. Card 2 was being asked, so the new run
// starts at 3 and wraps round to 2.
TEST_F(QuizEngineTest, BeginDuringARunStartsAnewAfterTheCurrentPosition)
{
    QuizEngine& e = engine();
    e.begin();
    e.reveal();
    e.correct(); // card 1 finished, card 2 asked
    ASSERT_EQ(e.currentCard(), 2);
    e.begin();
    EXPECT_FALSE(e.cardDone(1));
    EXPECT_EQ(answerRun(), (std::vector<int>{3, 4, 5, 1, 2}));
}

TEST_F(QuizEngineTest, StopRuleRefusesToLeaveARunUntilF10)
{
    m().settings.boolStopDone = true;
    // Gives Next somewhere to go, so an unchanged intList proves that it was refused.
    m().doc.lists.push_back(makeList(QStringLiteral("Other"), 2));
    QuizEngine& e = engine();
    e.begin();
    e.reveal();
    e.correct();
    // Done is refused like the others: under this rule the window cannot be closed in the middle
    // of a run.
    for (auto op : {&QuizEngine::begin, &QuizEngine::mistake, &QuizEngine::next, &QuizEngine::done}) {
        view.messages.clear();
        view.focus = QuizFocus::Correct;
        (e.*op)();
        EXPECT_EQ(view.messages, (std::vector<QString>{kMustFinish}));
        EXPECT_EQ(view.focus, QuizFocus::TypeIn);
        EXPECT_TRUE(e.boolQuizRunning());
        EXPECT_EQ(e.currentCard(), 2);
        EXPECT_TRUE(e.cardDone(1));
        EXPECT_EQ(m().doc.intList, 0);
        EXPECT_FALSE(view.closed);
    }

    view.typeIn = QStringLiteral("half typed");
    // Ends the run despite the rule and without a message, and also throws away the half-typed
    // text.
    e.abandon();
    EXPECT_FALSE(e.boolQuizRunning());
    EXPECT_FALSE(view.lamp);
    EXPECT_EQ(view.typeIn, QString());
    EXPECT_EQ(view.question.rtf, QByteArray("Info Capitals"));
    EXPECT_EQ(view.answer.rtf, QByteArray("Author Capitals"));
    // A run started now would therefore go on with card 3.
    EXPECT_EQ(e.intPos(), 2) << "F10 keeps the position";

    view.messages.clear();
    // The rule only protects a running quiz, so Done goes through now.
    e.done();
    EXPECT_TRUE(view.closed);
    EXPECT_TRUE(view.messages.empty());
}

// The stop rule is off, so Next may leave a run halfway. It ends the run, sets the position back
// to 0 and stops at a list without questions as at any other; after the last list it returns to
// list 0.
TEST_F(QuizEngineTest, NextMovesToTheFollowingListAndWraps)
{
    m().doc.lists.push_back(makeList(QStringLiteral("Rivers"), 3));
    m().doc.lists.push_back(makeList(QStringLiteral("Peaks"), 0));
    m().doc.intList = 1;
    QuizEngine& e = engine();
    EXPECT_EQ(view.caption, QStringLiteral("Cramdeck Quiz : Rivers (3 Questions)"));
    e.begin();
    e.reveal();
    e.correct();
    e.next();
    EXPECT_EQ(m().doc.intList, 2);
    EXPECT_EQ(view.caption, QStringLiteral("Cramdeck Quiz : Peaks (0 Questions)"));
    EXPECT_EQ(view.question.rtf, QByteArray("Info Peaks"));
    EXPECT_FALSE(e.boolQuizRunning());
    EXPECT_FALSE(view.lamp);
    EXPECT_EQ(e.intPos(), 0);
    e.next();
    EXPECT_EQ(m().doc.intList, 0);
    EXPECT_EQ(view.caption, QStringLiteral("Cramdeck Quiz : Capitals (5 Questions)"));
    e.begin();
    EXPECT_EQ(answerRun(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(QuizEngineTest, DoneSavesTheMarksToTheFile)
{
    TempStartDir dir;
    m().doc.strQuizFile = dir.file(QStringLiteral("geo.cdk"));
    m().doc.boolNewFile = true;
    // Writes the file once before the quiz, so that what is read back later can show the change
    // made by done().
    ASSERT_EQ(writeQuizFile(m().doc), QuizWrite::Ok);
    m().doc.boolNewFile = false;
    m().settings.boolTrackMistakes = true;
    m().roster.intStudent = 4;
    QuizEngine& e = engine();
    e.begin();
    e.reveal();
    e.correct();
    e.reveal();
    e.incorrect(); // card 2
    e.done();
    EXPECT_TRUE(view.closed);
    EXPECT_FALSE(e.boolQuizRunning());
    // A successful save clears the flag that the mark on card 2 had set.
    EXPECT_FALSE(m().doc.boolModified);

    // Read into a separate document, so the marks checked come from the file and not from memory.
    QuizDocument back;
    ASSERT_EQ(readQuizFile(m().doc.strQuizFile, back).code, QuizRead::Ok);
    EXPECT_EQ(back.card(0, 2).strMistakes.bytes, QByteArray(4, 'N') + "Y" + QByteArray(45, 'N'));
    EXPECT_EQ(back.card(0, 1).strMistakes.bytes, QByteArray(50, 'N'));
}

TEST_F(QuizEngineTest, DoneReportsAFailedSaveThroughTheViewAndStillCloses)
{
    TempStartDir dir;
    // The file's folder is gone, so the write cannot even start.
    m().doc.strQuizFile = dir.file(QStringLiteral("gone/geo.cdk"));
    // Set by hand, since no card is graded here and done() would otherwise have no change to save.
    m().doc.boolModified = true;
    QuizEngine& e = engine();
    e.begin();
    e.done();
    // The error goes through the view like any other message. A failed save must not keep the
    // window open, but the flag stays set so the document still counts as unsaved.
    EXPECT_EQ(view.messages, (std::vector<QString>{QStringLiteral("Error writing file!")}));
    EXPECT_TRUE(view.closed);
    EXPECT_FALSE(e.boolQuizRunning());
    EXPECT_TRUE(m().doc.boolModified) << "nothing was saved";
}

} // namespace
