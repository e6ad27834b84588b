// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quiz logic over the current list of the open document. It owns no
// window: the quiz window turns its buttons into the operations below and
// shows what the engine asks for through QuizView.
#include "Reporter.h"
#include "ReviewLog.h"
#include "ReviewSchedule.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

struct Module1;

enum class QuizBox { Question, Answer };             // rtbA, rtbB
enum class QuizFocus { TypeIn, Correct, Incorrect }; // txtTypeInAnswer, cmdCorrect, cmdIncorrect

// Colours as 24-bit values, red in the low byte.
inline constexpr int32_t kQuizBlack = 0x000000;
inline constexpr int32_t kQuizWhite = 0xFFFFFF;
inline constexpr int32_t kQuizBlue = 0xFF0000;
inline constexpr int32_t kQuizRed = 0x0000FF;

// What the engine drives in the window.
class QuizView {
public:
    virtual ~QuizView() = default;
    virtual void setBoxRtf(QuizBox box, const QByteArray& rtf) = 0;
    virtual void setBoxBackColor(QuizBox box, int32_t colour) = 0;
    virtual QString typeInText() const = 0;
    virtual void setTypeInText(const QString& text) = 0;
    virtual void setTypeInColor(int32_t colour) = 0;
    virtual void setLamp(bool lit) = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual void requestFocus(QuizFocus target) = 0;
    // Modal: returns once the user has closed the message.
    virtual void showMessage(const QString& text) = 0;
    // Presses the button on the user's behalf, exactly as a click would.
    virtual void pressCorrect() = 0;
    virtual void pressIncorrect() = 0;
    virtual void closeWindow() = 0;
};

// Uniform values in [0, 1), seeded anew before every mixed run.
class UniformSource {
public:
    virtual ~UniformSource() = default;
    virtual void seedFromClock() = 0;
    virtual double draw() = 0;
};

class ClockSeededUniform : public UniformSource {
public:
    void seedFromClock() override;
    double draw() override;

private:
    std::mt19937_64 m_gen;
};

namespace QuizText {
inline constexpr char MustFinish1[] = QT_TRANSLATE_NOOP("QuizText", "You must finish");
inline constexpr char MustFinish2[] = QT_TRANSLATE_NOOP("QuizText", "the Quiz first.");
inline constexpr char NoQuestions[] = QT_TRANSLATE_NOOP("QuizText", "There are no Questions!");
inline constexpr char PressBegin[] =
    QT_TRANSLATE_NOOP("QuizText", "Press Begin or Mistake to commence this Quiz.");
inline constexpr char Congrats1[] = QT_TRANSLATE_NOOP("QuizText", "Congratulations!");
inline constexpr char Congrats2[] = QT_TRANSLATE_NOOP("QuizText", "You did it!");
// The verdicts, after the typed text.
inline constexpr char Correct[] = QT_TRANSLATE_NOOP("QuizText", " CORRECT");
inline constexpr char Incorrect[] = QT_TRANSLATE_NOOP("QuizText", " INCORRECT");
// Accepted by a lenient rule: the expected spelling follows, so the student
// sees what the answer is.
inline constexpr char CorrectSpelled[] = QT_TRANSLATE_NOOP("QuizText", " CORRECT (%1)");
inline constexpr char PressEnter[] = QT_TRANSLATE_NOOP("QuizText", " - Press ENTER");
inline QString tr(const char* text)
{
    return QCoreApplication::translate("QuizText", text);
}
inline constexpr char NothingDue[] = QT_TRANSLATE_NOOP("QuizEngine", "No cards are due.");
inline constexpr char NoStudent[] =
    QT_TRANSLATE_NOOP("QuizEngine", "No student picked: answers are not recorded.");
inline constexpr char OneCardDue[] = QT_TRANSLATE_NOOP("QuizEngine", "1 card due");
inline constexpr char CardsDue[] = QT_TRANSLATE_NOOP("QuizEngine", "%1 cards due");
inline constexpr char NextDue[] = QT_TRANSLATE_NOOP("QuizEngine", "Next card due on %1");
// After the count when it covers every list.
inline constexpr char InWholeQuiz[] = QT_TRANSLATE_NOOP("QuizEngine", "%1 in the whole quiz");
} // namespace QuizText

struct Verdict;
// The words the type-in box shows for a verdict on what was typed.
QString verdictText(const QString& typed, const Verdict& v);
// The line that tells how a run went: right the first time of asked.
QString runResult(int right, int asked);

// The caption of the quiz window for a list.
QString quizCaption(const QString& listName, int questions);
// The plain text up to its first carriage return.
QString firstLine(const QString& plain);
// The expected answer of a side: the first line of the text a box showing it
// reports (RTF read by the codec, or plain text in the code page).
QString expectedAnswer(const QByteArray& side);

class QuizEngine {
public:
    // The engine lives for one opening of the quiz window; random may be
    // null for the clock-seeded default.
    QuizEngine(Module1& shared, QuizView& view, std::unique_ptr<UniformSource> random = nullptr);

    void open();
    void begin();
    void mistake();
    // A run over the cards due today or earlier for the current student, of
    // the current list or of every list, least likely remembered first, then
    // new cards up to the daily limit per list. Wrong cards come back and
    // marks are kept as in Begin, each on its card's own list.
    void dueRun();
    // Which cards a Due run and the due count cover; the current list unless
    // the student picks the whole quiz.
    enum class DueScope { CurrentList, WholeQuiz };
    void setDueScope(DueScope scope) { m_dueScope = scope; }
    DueScope dueScope() const { return m_dueScope; }
    void reveal();
    void correct();
    void incorrect();
    void next();
    void done();
    void abandon(); // F10

    // The state, for the window and for tests.
    int intPos() const { return m_intPos; }
    const std::vector<int16_t>& intOrder() const { return m_intOrder; }
    bool cardDone(int card) const;
    bool boolQuizRunning() const { return m_boolQuizRunning; }
    bool boolAnswerShown() const { return m_boolAnswerShown; }
    bool boolMistakeMode() const { return m_boolMistakeMode; }
    bool boolAwaitEnter() const { return m_boolAwaitEnter; }
    bool boolTypedCorrect() const { return m_boolTypedCorrect; }
    // The card now asked (its number in its list), or 0 when none.
    int currentCard() const;
    // The list of the card now asked: the current list but in a Due run over
    // the whole quiz.
    int currentCardList() const;

    // The teacher's review options (retention, new cards a day, parameters).
    void setReviewOptions(const ReviewOptions& options) { m_reviewOptions = options; }
    // The current student's name, empty when no student is picked.
    QString currentStudent() const;
    // What the window shows before a run: how many cards of the current list
    // (or of the whole quiz, as the scope says) a Due run would ask now, or
    // when the next one falls due.
    QString dueStatusText() const;

private:
    int questionCount() const;
    bool stopRuleRefuses();
    // A run over the current list's cards, or over the given ones.
    bool startQuizRun();
    void startRunOver(std::vector<std::pair<int16_t, int16_t>> cards);
    // The run's position p: its card and the card's list.
    Card& runCard(int p);
    int runSize() const { return int(m_intOrder.size()) - 1; }
    int currentSlot() const;
    void showNextCard();
    void showInfoCard();
    void showSide(QuizBox box, const QByteArray& rtf, int16_t colourIndex);
    void blankBox(QuizBox box);
    void setCaption();
    bool studentMarkIsClear(int card) const;
    // Leaving a run drops a forced verdict still waiting for Enter.
    void dropWaitingVerdict();
    // Correct and Incorrect apply only to a revealed card of a running quiz.
    bool verdictApplies();
    // Every verdict goes into the review log for the current student.
    void recordVerdict(uint8_t rating);
    StudentSchedule currentSchedule(const QuizCardIds& ids) const;

    Module1& m_shared;
    QuizView& m_view;
    std::unique_ptr<UniformSource> m_random;

    // Sized by the list, so a foreign file with more than 99 questions runs too.
    int16_t m_intPos = 0;
    std::vector<int16_t> m_intOrder;
    // What each index of m_intOrder stands for: (list, card). A run of one
    // list has its cards at their own numbers.
    std::vector<std::pair<int16_t, int16_t>> m_runCards;
    std::vector<bool> m_boolCardDone;
    // For the run's result: the cards asked, and those answered wrong once.
    std::vector<bool> m_boolCardAsked;
    std::vector<bool> m_boolCardMissed;
    bool m_boolQuizRunning = false;
    bool m_boolAnswerShown = false;
    bool m_boolMistakeMode = false;
    bool m_boolAwaitEnter = false;
    bool m_boolTypedCorrect = false;

    RunKind m_runKind = RunKind::Begin;
    DueScope m_dueScope = DueScope::CurrentList;
    ReviewTime m_shownAt;
    ReviewOptions m_reviewOptions;
    std::unique_ptr<Reporter> m_reporter;
    std::unique_ptr<ReviewLog> m_reviewLog;
};
