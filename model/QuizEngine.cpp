// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuizEngine.h"
#include "ListMetadata.h"

#include "Grading.h"
#include "Module1.h"
#include "PlainText.h"
#include "Program.h"
#include "Reporter.h"

#include <QCoreApplication>

#include <climits>

#include <algorithm>
#include <chrono>
#include <cmath>

// Runs a quiz over the open document and shows it through a QuizView. begin, mistake or dueRun
// fills the run's arrays, showNextCard puts up the next card not done, reveal grades what was
// typed, and correct or incorrect records the verdict and moves on. The arrays count from 1:
// m_intOrder turns a position into a slot, m_runCards turns a slot into a list and card, and the
// done, asked and missed flags go by slot. A verdict counts only after reveal, and under the stop
// rule a running quiz must be finished first.
void ClockSeededUniform::seedFromClock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // A seed_seq keeps 32 bits of each value, so the 64-bit count goes in as two halves; passed
    // whole, its upper half would be lost.
    std::seed_seq seq{uint32_t(uint64_t(now)), uint32_t(uint64_t(now) >> 32)};
    m_gen.seed(seq);
}

double ClockSeededUniform::draw()
{
    // 53 random bits scaled into [0, 1): never 1, unlike some library
    // distributions that can round up to it.
    return double(m_gen() >> 11) * 0x1.0p-53;
}

// translate puts in the count for %n and picks the plural form before arg fills %1, so a "%n"
// inside a list name stays as it is.
QString quizCaption(const QString& listName, int questions)
{
    return QCoreApplication::translate("QuizText", "Cramdeck Quiz : %1 (%n Questions)", nullptr, questions)
        .arg(listName);
}

// The cut is at the carriage return, character 13; a text without one comes back whole. "Paris",
// return, "on the Seine" gives "Paris".
QString firstLine(const QString& plain)
{
    const qsizetype cr = plain.indexOf(QChar(13));
    return cr < 0 ? plain : plain.left(cr);
}

// Grading compares with the first line alone, so the further lines of a side can hold remarks the
// student need not type.
QString expectedAnswer(const QByteArray& side)
{
    return firstLine(rtf::sideText(side));
}

QString verdictText(const QString& typed, const Verdict& v)
{
    switch (v.kind) {
    case VerdictKind::Correct:
        return typed + QuizText::tr(QuizText::Correct);
    case VerdictKind::CorrectLeniently:
        return typed + QuizText::tr(QuizText::CorrectSpelled).arg(v.expected);
    // Wrong leaves the switch, so the text after it also serves any kind without a case.
    case VerdictKind::Wrong:
        break;
    }
    return typed + QuizText::tr(QuizText::Incorrect);
}

QString runResult(int right, int asked)
{
    return QCoreApplication::translate("QuizEngine", "%1 of %n right the first time", nullptr, asked)
        .arg(right);
}

namespace {
QString twoLineText(const char* a, const char* b)
{
    return QuizText::tr(a) + QChar(13) + QuizText::tr(b);
}

// What an operation of the model reports appears in the quiz window's own
// message, like everything else the engine says.
class ViewReporter : public Reporter {
public:
    explicit ViewReporter(QuizView& view) : m_view(view) {}
    void report(const QString& text) override { m_view.showMessage(text); }

private:
    // A reference, and the engine keeps one such reporter for its whole life: the view must
    // outlive the engine.
    QuizView& m_view;
};
} // namespace

QuizEngine::QuizEngine(Module1& shared, QuizView& view, std::unique_ptr<UniformSource> random)
    : m_shared(shared), m_view(view), m_random(std::move(random)),
      m_reporter(std::make_unique<ViewReporter>(view))
{
    // A null source means the clock-seeded one; a caller who needs a repeatable order passes its
    // own.
    if (!m_random)
        m_random = std::make_unique<ClockSeededUniform>();
}

// The info card at index 0 is no question, so the last index is the count. A list without even
// that card has last index -1, which max turns into 0.
int QuizEngine::questionCount() const
{
    return std::max<int>(0, m_shared.doc.currentList().intLastCard());
}

// Takes a slot of the run. Before the first run the flags are empty, and any slot then answers
// false.
bool QuizEngine::cardDone(int card) const
{
    return card >= 0 && size_t(card) < m_boolCardDone.size() && m_boolCardDone[size_t(card)];
}

// 0 stands for no card: no run, a position still before the first card, or one past the order.
// Slots of real cards start at 1.
int QuizEngine::currentSlot() const
{
    if (!m_boolQuizRunning || m_intPos < 1 || size_t(m_intPos) >= m_intOrder.size())
        return 0;
    return m_intOrder[size_t(m_intPos)];
}

int QuizEngine::currentCard() const
{
    const int slot = currentSlot();
    return slot > 0 && size_t(slot) < m_runCards.size() ? m_runCards[size_t(slot)].second : 0;
}

// Without a card on show this is the document's current list, so the caption always has a list to
// name.
int QuizEngine::currentCardList() const
{
    const int slot = currentSlot();
    return slot > 0 && size_t(slot) < m_runCards.size() ? m_runCards[size_t(slot)].first
                                                        : int(m_shared.doc.intList);
}

// p is a slot, not a position in m_intOrder. The reference points into the document itself, so a
// mark set through it is a change of the quiz; at() throws on a slot, list or card out of range.
Card& QuizEngine::runCard(int p)
{
    const auto [list, card] = m_runCards.at(size_t(p));
    return m_shared.doc.list(list).cards.at(size_t(card));
}

void QuizEngine::setCaption()
{
    // A card of another list shows that list's caption, so the student sees
    // where it comes from.
    const int listIndex = currentCardList();
    const QuizList& list = m_shared.doc.list(listIndex);
    m_view.setCaption(
        quizCaption(shownListName(m_shared.doc, list.strListName), std::max<int>(0, list.intLastCard())));
}

void QuizEngine::showSide(QuizBox box, const QByteArray& rtf, int16_t colourIndex)
{
    m_view.setBoxRtf(box, rtf);
    m_view.setBoxBackColor(box, m_shared.colours.colourFor(colourIndex));
}

// The colour is reset with the text, or the previous card's colour would stay on the hidden side.
void QuizEngine::blankBox(QuizBox box)
{
    m_view.setBoxRtf(box, QByteArray());
    m_view.setBoxBackColor(box, kQuizWhite);
}

void QuizEngine::showInfoCard()
{
    const Card& info = m_shared.doc.currentList().cards.at(0);
    showSide(QuizBox::Question, info.varQuestion, info.intColorA);
    showSide(QuizBox::Answer, info.varAnswer, info.intColorB);
}

void QuizEngine::open()
{
    m_view.setLamp(false);
    setCaption();
    showInfoCard();
    // 0 is the place before the first card: showNextCard steps on before it looks, so the next run
    // starts at position 1.
    m_intPos = 0;
}

// True tells the caller to leave at once, so it is asked before anything is changed. abandon does
// not ask it.
bool QuizEngine::stopRuleRefuses()
{
    if (!(m_boolQuizRunning && m_shared.settings.boolStopDone))
        return false;
    m_view.showMessage(twoLineText(QuizText::MustFinish1, QuizText::MustFinish2));
    m_view.requestFocus(QuizFocus::TypeIn);
    return true;
}

// False means the list has no questions: the message is shown and the run state is untouched, so
// callers must return without showing a card.
bool QuizEngine::startQuizRun()
{
    const int n = questionCount();
    if (n == 0) {
        m_view.showMessage(QuizText::tr(QuizText::NoQuestions));
        return false;
    }
    m_view.setLamp(true);
    m_boolQuizRunning = true;

    // One entry more than there are cards, so that slots can index directly; entry 0 is not used.
    m_intOrder.assign(size_t(n) + 1, 0);
    for (int p = 1; p <= n; ++p)
        m_intOrder[size_t(p)] = int16_t(p);
    if (m_shared.settings.boolMixOrder) {
        m_random->seedFromClock();
        for (int i = 1; i <= n; ++i) {
            const double r = m_random->draw();
            // Every position trades with one drawn from the whole range.
            int j = int(std::floor(n * r + 1));
            j = std::clamp(j, 1, n);
            std::swap(m_intOrder[size_t(i)], m_intOrder[size_t(j)]);
        }
    }
    m_boolCardDone.assign(size_t(n) + 1, false);
    m_boolCardAsked.assign(size_t(n) + 1, false);
    m_boolCardMissed.assign(size_t(n) + 1, false);
    // In a run of one list, slot p is simply card p of the current list; mistake and dueRun rely
    // on this when they use slots as card numbers.
    m_runCards.assign(size_t(n) + 1, {m_shared.doc.intList, int16_t(0)});
    for (int p = 1; p <= n; ++p)
        m_runCards[size_t(p)].second = int16_t(p);
    return true;
}

// Slots are numbered in the order the cards are handed over, and boolMixOrder is not consulted, so
// that order is the order of asking. The cards may come from different lists.
void QuizEngine::startRunOver(std::vector<std::pair<int16_t, int16_t>> cards)
{
    m_view.setLamp(true);
    m_boolQuizRunning = true;
    const size_t n = cards.size();
    // A placeholder for slot 0, which keeps the first real card at slot 1.
    m_runCards.assign(1, {m_shared.doc.intList, int16_t(0)});
    m_runCards.insert(m_runCards.end(), cards.begin(), cards.end());
    m_intOrder.assign(n + 1, 0);
    for (size_t p = 1; p <= n; ++p)
        m_intOrder[p] = int16_t(p);
    m_boolCardDone.assign(n + 1, false);
    m_boolCardAsked.assign(n + 1, false);
    m_boolCardMissed.assign(n + 1, false);
}

// Looks onward from the current position and wraps at the end, so a missed card comes back after
// the others still open. When none is open it reports the result and ends the run.
void QuizEngine::showNextCard()
{
    // The box takes the focus before it is emptied: a screen reader that
    // saw the emptying first would take the box as focused already and say
    // nothing of the move.
    m_view.requestFocus(QuizFocus::TypeIn);
    m_view.setTypeInColor(kQuizBlack);
    m_view.setTypeInText(QString());

    const int n = runSize();
    int card = 0;
    // k from 0 to n gives n + 1 looks, enough to come round to the current position: from 2 of 3
    // they are 3, 1, 2, 3. A last open card that was just missed is therefore found again.
    for (int k = 0;; ++k) {
        int pos = m_intPos + 1;
        if (pos > n)
            pos = 1;
        m_intPos = int16_t(pos);
        const int c = m_intOrder[size_t(pos)];
        if (!m_boolCardDone[size_t(c)]) {
            card = c;
            break;
        }
        if (k == n)
            break;
    }

    if (card == 0) {
        QString text = twoLineText(QuizText::Congrats1, QuizText::Congrats2);
        const auto asked = std::count(m_boolCardAsked.begin(), m_boolCardAsked.end(), true);
        // A run that asked nothing (no marks to go over) has no result.
        if (asked > 0) {
            // Counts cards, not attempts: a card missed once and right later stays missed. Three
            // cards asked and one of them missed gives "2 of 3".
            int right = 0;
            for (size_t c = 0; c < m_boolCardAsked.size(); ++c)
                right += m_boolCardAsked[c] && !m_boolCardMissed[c];
            text += QChar(13) + runResult(right, int(asked));
        }
        m_view.showMessage(text);
        // Must come before setCaption: while the run counts as running, the caption would be that
        // of the last card's list, not the current one.
        m_boolQuizRunning = false;
        setCaption();
        showInfoCard();
        m_view.setLamp(false);
        return;
    }

    m_boolCardAsked[size_t(card)] = true;
    setCaption();
    const Card& shown = runCard(card);
    // Start of the answering time that recordVerdict logs.
    m_shownAt = reviewTimeNow();
    if (!m_shared.settings.boolReverseQA) {
        showSide(QuizBox::Question, shown.varQuestion, shown.intColorA);
        blankBox(QuizBox::Answer);
    } else {
        blankBox(QuizBox::Question);
        showSide(QuizBox::Answer, shown.varAnswer, shown.intColorB);
    }
    // Until reveal sets this again, verdictApplies turns away both verdicts.
    m_boolAnswerShown = false;
}

void QuizEngine::dropWaitingVerdict()
{
    // A verdict belongs to the card it was given on; left waiting, it would
    // take the first Enter of whatever comes next.
    if (!m_boolAwaitEnter)
        return;
    m_boolAwaitEnter = false;
    m_view.setTypeInColor(kQuizBlack);
    m_view.setTypeInText(QString());
}

void QuizEngine::begin()
{
    if (stopRuleRefuses())
        return;
    dropWaitingVerdict();
    if (!startQuizRun())
        return;
    m_boolMistakeMode = false;
    // Goes into the log with each verdict of the run.
    m_runKind = RunKind::Begin;
    showNextCard();
}

// True without a student means that a Mistake run then finds every card clear and asks nothing.
bool QuizEngine::studentMarkIsClear(int card) const
{
    const int slot = m_shared.roster.intStudent;
    // Without a valid slot there is no student whose mistakes could be asked.
    if (slot < 0 || slot >= kStudentSlots)
        return true;
    return m_shared.doc.currentList().cards.at(size_t(card)).strMistakes.isClear(slot);
}

void QuizEngine::mistake()
{
    if (stopRuleRefuses())
        return;
    dropWaitingVerdict();
    if (!startQuizRun())
        return;
    m_boolMistakeMode = true;
    m_runKind = RunKind::Mistake;
    const int n = questionCount();
    for (int p = 1; p <= n; ++p) {
        const int c = m_intOrder[size_t(p)];
        // Clear cards count as done from the start, so showNextCard passes over them. If all are
        // clear, the run ends at once, with no result line as nothing was asked.
        if (studentMarkIsClear(c))
            m_boolCardDone[size_t(c)] = true;
    }
    showNextCard();
}

// Serves two presses when boolForceAnswerBox is set: the first shows the hidden side and the
// verdict, the second applies that verdict through the view's button.
void QuizEngine::reveal()
{
    if (m_boolAwaitEnter) {
        // Cleared before the button is pressed: verdictApplies refuses while it is set, and the
        // press would only send the focus back to the box.
        m_boolAwaitEnter = false;
        m_view.setTypeInColor(kQuizBlack);
        if (m_boolTypedCorrect)
            m_view.pressCorrect();
        else
            m_view.pressIncorrect();
        return;
    }
    if (!m_boolQuizRunning) {
        m_view.showMessage(QuizText::tr(QuizText::PressBegin));
        return;
    }
    // The box now holds the verdict text; a second pass would grade that as if the student had
    // typed it.
    if (m_boolAnswerShown)
        return;

    const Card& c = runCard(currentSlot());
    // In a reversed quiz the answer was on show, so the question is the side revealed and the one
    // expected.
    const bool answerRevealed = !m_shared.settings.boolReverseQA;
    const QByteArray& side = answerRevealed ? c.varAnswer : c.varQuestion;
    if (answerRevealed)
        showSide(QuizBox::Answer, c.varAnswer, c.intColorB);
    else
        showSide(QuizBox::Question, c.varQuestion, c.intColorA);

    const QString expected = expectedAnswer(side);
    m_boolAnswerShown = true;

    // Read now, because the verdict replaces the contents of the box below.
    const QString typed = m_view.typeInText();
    const Verdict graded = grade(typed, expected, gradingOptions(m_shared.settings));
    QString verdict = verdictText(typed, graded);
    // Kept for the second press, which picks the button by it.
    m_boolTypedCorrect = graded.correct();
    m_view.setTypeInColor(m_boolTypedCorrect ? kQuizBlue : kQuizRed);
    const QuizFocus button = m_boolTypedCorrect ? QuizFocus::Correct : QuizFocus::Incorrect;
    if (m_shared.settings.boolForceAnswerBox) {
        verdict += QuizText::tr(QuizText::PressEnter);
        m_boolAwaitEnter = true;
        // The box tells the student to press Enter: one Enter there applies
        // the verdict, where on a button it would only send the focus back.
        m_view.requestFocus(QuizFocus::TypeIn);
    } else {
        // Nothing typed means the student answered in the head, so no "incorrect" is written; the
        // focus still goes to the Incorrect button if the grading says so, and either button can
        // be chosen.
        if (typed.isEmpty())
            verdict.clear();
        m_view.requestFocus(button);
    }
    m_view.setTypeInText(verdict);
}

// Each refusal leads the student to the step that is missing: Enter in the box, starting a run, or
// revealing the answer. True means that a card is on show with both sides visible.
bool QuizEngine::verdictApplies()
{
    if (m_boolAwaitEnter) {
        m_view.requestFocus(QuizFocus::TypeIn);
        return false;
    }
    if (!m_boolQuizRunning) {
        m_view.showMessage(QuizText::tr(QuizText::PressBegin));
        return false;
    }
    if (!m_boolAnswerShown) {
        m_view.requestFocus(QuizFocus::TypeIn);
        return false;
    }
    return true;
}

void QuizEngine::correct()
{
    if (!verdictApplies())
        return;
    // Before showNextCard, which moves currentSlot and m_shownAt on to another card; the log entry
    // would otherwise name the wrong one.
    recordVerdict(kRatingGood);
    m_boolCardDone[size_t(currentSlot())] = true;
    showNextCard();
}

void QuizEngine::incorrect()
{
    if (!verdictApplies())
        return;
    // The card is not marked done, so it comes back in this run. This flag is never cleared within
    // the run, which keeps the card out of the "right the first time" count.
    m_boolCardMissed[size_t(currentSlot())] = true;
    recordVerdict(kRatingAgain);
    const int slot = m_shared.roster.intStudent;
    // A mark needs a student slot; without one nothing is recorded.
    if (m_shared.settings.boolTrackMistakes && !m_boolMistakeMode && slot >= 0 && slot < kStudentSlots) {
        // set also fills a short row of marks with 'N' up to 50, so a first mistake can lengthen
        // what was read from the file.
        runCard(currentSlot()).strMistakes.set(slot, true);
        m_shared.doc.boolModified = true;
    }
    showNextCard();
}

void QuizEngine::next()
{
    if (stopRuleRefuses())
        return;
    dropWaitingVerdict();
    QuizDocument& doc = m_shared.doc;
    doc.intList = int16_t(doc.intList + 1);
    // Past the last list it goes round to the first: with lists 0 to 2, a step from 2 gives 3 and
    // then 0.
    if (doc.intList > doc.intLastList())
        doc.intList = 0;
    // Ended before setCaption, so that the caption names the new list and not that of the card
    // last shown.
    m_boolQuizRunning = false;
    setCaption();
    showInfoCard();
    m_intPos = 0;
    m_view.setLamp(false);
}

void QuizEngine::done()
{
    if (stopRuleRefuses())
        return;
    ViewReporter reporter(m_view);
    saveQuizFile(m_shared.doc, reporter);
    m_boolQuizRunning = false;
    m_view.closeWindow();
}

// Ends the run without asking the stop rule and without saving. The box is emptied here too, since
// dropWaitingVerdict does so only when a verdict is waiting, and a half-typed answer would remain.
void QuizEngine::abandon()
{
    dropWaitingVerdict();
    m_view.setTypeInText(QString());
    m_boolQuizRunning = false;
    setCaption();
    showInfoCard();
    m_view.setLamp(false);
}

// Empty for a slot out of range or still open; callers take that as no student, and then no log is
// read or written.
QString QuizEngine::currentStudent() const
{
    const int slot = m_shared.roster.intStudent;
    if (slot < 0 || slot >= kStudentSlots)
        return QString();
    // The log's file is named after the name as typed (ReviewLog.h).
    const QString& name = m_shared.roster.strStudent[size_t(slot)];
    return StudentRoster::isOpen(name) ? QString() : m_shared.roster.shownName(size_t(slot));
}

void QuizEngine::recordVerdict(uint8_t rating)
{
    const QuizDocument& doc = m_shared.doc;
    const QString student = currentStudent();
    // A quiz never saved has no place for a log yet.
    if (student.isEmpty() || doc.boolNewFile || doc.strQuizFile.isEmpty())
        return;
    // The log object is kept between verdicts and replaced when the quiz has been saved to a place
    // with another review folder.
    if (!m_reviewLog || m_reviewLog->folder() != reviewFolderFor(doc.strQuizFile)) {
        m_reviewLog = std::make_unique<ReviewLog>(doc.strQuizFile);
        m_reviewLog->setReporter(m_reporter.get());
    }
    const ReviewTime now = reviewTimeNow();
    // Shown at 10000 and judged at 12500 gives 2500 ms. A clock set back meanwhile gives a
    // negative time, recorded as 0; without the clamp it would wrap to a huge number.
    const int64_t ms = std::clamp<int64_t>(now.utcMs - m_shownAt.utcMs, 0, UINT32_MAX);
    const Card& card = runCard(currentSlot());
    m_reviewLog->record(student, {now, cardId(card), rating, uint32_t(ms), m_runKind});
}

StudentSchedule QuizEngine::currentSchedule(const QuizCardIds& ids) const
{
    const QString student = currentStudent();
    // The same conditions under which recordVerdict writes nothing, so here the schedule is made
    // from no reviews.
    if (student.isEmpty() || m_shared.doc.boolNewFile || m_shared.doc.strQuizFile.isEmpty())
        return scheduleStudent({}, EditHistory(), &ids, m_reviewOptions);
    return loadStudentSchedule(m_shared.doc, ids, student, m_reviewOptions);
}

void QuizEngine::dueRun()
{
    if (stopRuleRefuses())
        return;
    dropWaitingVerdict();
    const bool wholeQuiz = m_dueScope == DueScope::WholeQuiz;
    // A Due run of one list needs that list's ids only.
    const QuizCardIds ids =
        wholeQuiz ? QuizCardIds(m_shared.doc) : QuizCardIds(m_shared.doc, m_shared.doc.intList);
    const StudentSchedule schedule = currentSchedule(ids);
    const int list = m_shared.doc.intList;
    const auto due = dueCards(ids, schedule, reviewDay(reviewTimeNow()), m_reviewOptions,
                              wholeQuiz ? std::nullopt : std::optional<int>(list));
    // Checked before any run array is touched, so a run already going keeps its cards and order
    // when nothing is due.
    if (due.empty()) {
        m_view.showMessage(QCoreApplication::translate("QuizEngine", QuizText::NothingDue));
        return;
    }
    if (wholeQuiz) {
        // The chosen cards in their order, each from its own list.
        std::vector<std::pair<int16_t, int16_t>> cards;
        cards.reserve(due.size());
        for (const DueCard& c : due)
            cards.push_back({int16_t(c.list), int16_t(c.card)});
        startRunOver(std::move(cards));
    } else {
        // This may have mixed the order, but the loops below write each position anew, so the due
        // order stands.
        if (!startQuizRun())
            return;
        // The chosen cards first, in their order; every other card counts as
        // done, so that only the chosen ones are asked and come back.
        const int n = questionCount();
        // With 5 questions and cards 4 and 2 due, the order becomes 4, 2, 1, 3, 5, with 1, 3 and 5
        // done. The two loops fill n positions together only if the due cards are distinct and
        // within 1 to n.
        std::vector<bool> chosen(size_t(n) + 1, false);
        int16_t p = 1;
        for (const DueCard& c : due) {
            m_intOrder[size_t(p++)] = int16_t(c.card);
            chosen[size_t(c.card)] = true;
        }
        for (int c = 1; c <= n; ++c)
            if (!chosen[size_t(c)]) {
                m_intOrder[size_t(p++)] = int16_t(c);
                m_boolCardDone[size_t(c)] = true;
            }
    }
    m_boolMistakeMode = false;
    m_runKind = RunKind::Due;
    // The chosen cards stand first, so the run must start from position 1 to keep their order.
    m_intPos = 0;
    showNextCard();
}

QString QuizEngine::dueStatusText() const
{
    if (currentStudent().isEmpty())
        return QCoreApplication::translate("QuizEngine", QuizText::NoStudent);
    // The current list's count needs that list's ids only.
    const bool wholeQuiz = m_dueScope == DueScope::WholeQuiz;
    const QuizCardIds ids =
        wholeQuiz ? QuizCardIds(m_shared.doc) : QuizCardIds(m_shared.doc, m_shared.doc.intList);
    const StudentSchedule schedule = currentSchedule(ids);
    const DueSummary sum = dueSummary(ids, schedule, reviewDay(reviewTimeNow()), m_reviewOptions,
                                      wholeQuiz ? std::nullopt : std::optional<int>(m_shared.doc.intList));
    // Cards never reviewed count along with those due again, as a Due run can ask both.
    const int count = sum.due + sum.fresh;
    QString text;
    if (count == 1)
        text = QCoreApplication::translate("QuizEngine", QuizText::OneCardDue);
    else if (count > 0 || !sum.nextDay)
        text = QCoreApplication::translate("QuizEngine", QuizText::CardsDue).arg(count);
    else
        return QCoreApplication::translate("QuizEngine", QuizText::NextDue).arg(dayText(*sum.nextDay));
    // Added only to a count; the text with the next day has returned already. With nothing due and
    // no next day known, the count reads 0.
    return wholeQuiz ? QCoreApplication::translate("QuizEngine", QuizText::InWholeQuiz).arg(text) : text;
}
