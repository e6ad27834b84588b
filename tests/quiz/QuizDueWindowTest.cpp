// The quiz window with the review log: the due count where the student
// looks, the Due button, and verdicts recorded, with the clock set.
#include "QuizFile.h"
#include "ReviewDay.h"
#include "ReviewLog.h"
#include "SharedState.h"
#include "Ui.h"
#include "frmQuiz.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Each test gets a saved quiz of one list with three cards, Anna as the picked student, and a
// clock that moves only when a test moves it. A test changes the shared state first, then opens
// the quiz window and answers through its buttons. What was recorded is read back from the review
// folder on disk, so the checks cover the whole way from the click to the log.
class QuizDueWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setReviewClock(&clock);
        Module1& m = module1();
        m.reset();
        m.colours.fill();
        // Cards are asked in list order. The tests count on this when they expect Italy's verdict
        // at log[1] or compare the questions asked.
        m.settings.boolMixOrder = false;
        newQuizDocument(m.doc);
        addQuizList(m.doc, QStringLiteral("Capitals"));
        const char* q[] = {"France", "Italy", "Spain"};
        const char* a[] = {"Paris", "Rome", "Madrid"};
        for (int i = 0; i < 3; ++i) {
            Card c;
            c.varQuestion = q[i];
            c.varAnswer = a[i];
            m.doc.lists[0].cards.push_back(c);
        }
        m.doc.strQuizFile = dir.filePath(QStringLiteral("geo.cdk"));
        QByteArray bytes;
        ASSERT_EQ(formatQuizFile(m.doc, bytes), QuizWrite::Ok);
        // Closed by its destructor when SetUp ends, so the bytes are on disk before a test opens a
        // window.
        QFile f(m.doc.strQuizFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        m.doc.boolNewFile = false;
        m.doc.boolModified = false;
        m.doc.intList = 0;
        m.doc.boolListSelected = true;
        m.roster.strStudent[0] = QStringLiteral("Anna");
        m.roster.intStudent = 0;
    }
    void TearDown() override
    {
        ui::resetModals();
        // The clock is a member of the fixture, so the global pointer must not outlive it.
        setReviewClock(nullptr);
    }
    std::unique_ptr<frmQuiz> openWindow()
    {
        // The window is built on the state as it stands now, so settings, lists and the picked
        // student have to be in place before this call.
        auto w = std::make_unique<frmQuiz>(nullptr);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
    // Reveal and a verdict for every card the run asks, Incorrect once for
    // the card whose question is `wrong`; the messages the run shows.
    QStringList answerAll(frmQuiz* w, const QByteArray& wrong = {})
    {
        // A card answered wrongly comes back later in the run. Remembering that the wrong verdict
        // was given makes the second answer correct, and so the run can end.
        bool wrongGiven = false;
        return ui::collectMessages([&] {
            // Three cards with one repeat take four rounds. The limit of 20 keeps a run that
            // doesn't finish from hanging the test.
            for (int guard = 0; guard < 20 && w->engine().boolQuizRunning(); ++guard) {
                // The five seconds pass before the reveal and become the review's duration, which
                // the first test expects as 5000 ms.
                clock.advanceSeconds(5);
                ui::click(w, QStringLiteral("cmdReveal"));
                // Read before the verdict is clicked, since the verdict moves the run on to
                // another card. Card numbers start at 1, list numbers at 0.
                const int card = w->engine().currentCard();
                const bool isWrong = !wrongGiven && module1().doc.card(0, card).varQuestion == wrong;
                wrongGiven = wrongGiven || isWrong;
                ui::click(w, isWrong ? QStringLiteral("cmdIncorrect") : QStringLiteral("cmdCorrect"));
            }
        });
    }
    std::vector<Review> logged() const
    {
        // Asks for Anna's reviews by name, whoever is picked at the moment.
        const QString anna = QStringLiteral("Anna");
        std::vector<Review> out;
        // The files' reviews are joined one after another. Within a file they keep their order,
        // which the tests use when they index the result.
        for (const LogFile& f : readReviewFolder(reviewFolderFor(module1().doc.strQuizFile), &anna).files)
            out.insert(out.end(), f.reviews.begin(), f.reviews.end());
        return out;
    }

    // A fixed offset of one hour from UTC, so the day and the hour don't depend on the time zone
    // of the machine running the test.
    FixedClock clock{QDateTime(QDate(2026, 3, 2), QTime(18, 0), QTimeZone(3600))};
    QTemporaryDir dir;
};

TEST_F(QuizDueWindowTest, TheCountIsShownAndTheDueButtonRunsTheDueCards)
{
    auto w = openWindow();
    // None of the three cards has ever been reviewed, so new cards count as due.
    EXPECT_EQ(ui::labelText(w.get(), QStringLiteral("lblDue")), QStringLiteral("3 cards due"));
    auto* due = ui::child<QPushButton>(w.get(), QStringLiteral("cmdDue"));
    ASSERT_TRUE(due);
    EXPECT_EQ(due->accessibleName(), QStringLiteral("Quiz the cards due"));
    EXPECT_EQ(due->accessibleDescription(), QStringLiteral("3 cards due"));
    // the keyboard reaches it: Alt+U
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    // an access key presses its button with a short animation
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->engine().boolQuizRunning(); }, 2000));
    const QStringList messages = answerAll(w.get(), "Italy");
    // The run asks France, Italy, Spain and Italy again. Only France and Spain were right at the
    // first try, and the repeat doesn't improve the count.
    EXPECT_EQ(messages,
              QStringList{QStringLiteral("Congratulations!\nYou did it!\n2 of 3 right the first time")});
    const std::vector<Review> log = logged();
    ASSERT_EQ(log.size(), 4u); // Italy came back once
    for (const Review& r : log) {
        EXPECT_EQ(r.kind, RunKind::Due);
        EXPECT_EQ(r.durationMs, 5000u);
    }
    EXPECT_EQ(log[1].rating, kRatingAgain);
    // Nothing due now: the label tells when the next card is.
    EXPECT_TRUE(ui::labelText(w.get(), QStringLiteral("lblDue"))
                    .startsWith(QStringLiteral("Next card due on 2026-03-")));
    const QStringList none = ui::collectMessages([&] { ui::click(w.get(), QStringLiteral("cmdDue")); });
    EXPECT_EQ(none, QStringList{QStringLiteral("No cards are due.")});
    EXPECT_FALSE(w->engine().boolQuizRunning());
}

TEST_F(QuizDueWindowTest, NextMorningTheForgottenCardIsDueFirst)
{
    {
        auto w = openWindow();
        ui::click(w.get(), QStringLiteral("cmdBegin"));
        answerAll(w.get(), "Spain"); // Begin runs count as reviews too
    }
    EXPECT_EQ(logged().size(), 4u);
    EXPECT_EQ(logged()[0].kind, RunKind::Begin);
    clock.set(QDateTime(QDate(2026, 3, 3), QTime(8, 0), QTimeZone(3600)));
    auto w = openWindow();
    // Only Spain is due. France and Italy were right at once and come later, while Spain's correct
    // repeat the evening before did not put it off past the morning.
    EXPECT_EQ(ui::labelText(w.get(), QStringLiteral("lblDue")), QStringLiteral("1 card due"));
    ui::click(w.get(), QStringLiteral("cmdDue"));
    ASSERT_TRUE(w->engine().boolQuizRunning());
    EXPECT_EQ(module1().doc.card(0, w->engine().currentCard()).varQuestion, QByteArray("Spain"));
}

TEST_F(QuizDueWindowTest, WithoutAStudentTheWindowSaysNothingIsRecorded)
{
    // Only slot 0 has a name, so slot 5 stands for no student at all.
    module1().roster.intStudent = 5; // an open slot
    auto w = openWindow();
    EXPECT_EQ(ui::labelText(w.get(), QStringLiteral("lblDue")),
              QStringLiteral("No student picked: answers are not recorded."));
    ui::click(w.get(), QStringLiteral("cmdBegin"));
    answerAll(w.get());
    EXPECT_TRUE(logged().empty());
}

} // namespace

namespace {
// The quiz of the fixture with a second list, saved.
void addRivers(Module1& m)
{
    // Becomes list 1, next to the fixture's Capitals at 0. The loop below fills it by that index.
    addQuizList(m.doc, QStringLiteral("Rivers"));
    const char* q[] = {"Nile", "Rhine", "Seine"};
    for (const char* text : q) {
        Card c;
        c.varQuestion = text;
        c.varAnswer = "river";
        m.doc.lists[1].cards.push_back(c);
    }
    // Capitals stays the current list. The window's caption and the count without the check box
    // both go by it.
    m.doc.intList = 0;
    // Writes over the fixture's file, so the quiz on disk has both lists as well.
    QByteArray bytes;
    ASSERT_EQ(formatQuizFile(m.doc, bytes), QuizWrite::Ok);
    QFile f(m.doc.strQuizFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

// Due over the whole quiz, picked by its check box: the count says so, the
// teacher's new cards a day hold per list, each card shows its list in the
// caption, a wrong card comes back and its mark goes on its own list.
TEST_F(QuizDueWindowTest, TheWholeQuizRunTakesEveryListsDueCards)
{
    Module1& m = module1();
    addRivers(m);
    // Set before the window opens. Capitals has three new cards, but with two allowed a day the
    // count is 2, and the whole quiz comes to 2 + 2 = 4.
    m.settings.intNewCardsPerDay = 2; // the teacher's option reaches the window
    m.settings.boolTrackMistakes = true;
    auto w = openWindow();
    EXPECT_EQ(ui::labelText(w.get(), QStringLiteral("lblDue")), QStringLiteral("2 cards due"));
    auto* whole = ui::child<QCheckBox>(w.get(), QStringLiteral("chkDueWholeQuiz"));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->accessibleName(), QStringLiteral("Due cards of the whole quiz"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(whole->hasFocus()) << "Alt+W reaches it";
    QTest::keyClick(whole, Qt::Key_Space);
    ASSERT_TRUE(whole->isChecked());
    EXPECT_EQ(ui::labelText(w.get(), QStringLiteral("lblDue")),
              QStringLiteral("4 cards due in the whole quiz"));
    EXPECT_EQ(ui::child<QPushButton>(w.get(), QStringLiteral("cmdDue"))->accessibleDescription(),
              QStringLiteral("4 cards due in the whole quiz"));

    ui::click(w.get(), QStringLiteral("cmdDue"));
    ASSERT_TRUE(w->engine().boolQuizRunning());
    QStringList asked, captions;
    bool wrongGiven = false;
    const QStringList messages = ui::collectMessages([&] {
        for (int guard = 0; guard < 20 && w->engine().boolQuizRunning(); ++guard) {
            // During a whole-quiz run the card's list can differ from the current list, so both
            // numbers are taken from the engine, and before the verdict changes them.
            const Card& c = m.doc.card(w->engine().currentCardList(), w->engine().currentCard());
            asked << QString::fromLatin1(c.varQuestion);
            // Taken while the question is showing, as the caption changes with the list of the
            // card being asked.
            captions << w->windowTitle();
            clock.advanceSeconds(5);
            ui::click(w.get(), QStringLiteral("cmdReveal"));
            const bool wrong = !wrongGiven && c.varQuestion == "Nile";
            wrongGiven = wrongGiven || wrong;
            ui::click(w.get(), wrong ? QStringLiteral("cmdIncorrect") : QStringLiteral("cmdCorrect"));
        }
    });
    // Two cards from each list in the order of the lists, then Nile once more at the end. Spain
    // and Seine are over the daily allowance.
    EXPECT_EQ(asked, QStringList({"France", "Italy", "Nile", "Rhine", "Nile"}));
    EXPECT_EQ(captions[0], QStringLiteral("Cramdeck Quiz : Capitals (3 Questions)"));
    EXPECT_EQ(captions[2], QStringLiteral("Cramdeck Quiz : Rivers (3 Questions)"));
    EXPECT_EQ(captions[4], QStringLiteral("Cramdeck Quiz : Rivers (3 Questions)"));
    EXPECT_EQ(messages,
              QStringList{QStringLiteral("Congratulations!\nYou did it!\n3 of 4 right the first time")});
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cramdeck Quiz : Capitals (3 Questions)"))
        << "back to the current list";
    EXPECT_EQ(m.doc.intList, 0);
    // Nile is card 1 of Rivers and France is card 1 of Capitals. Checking both shows that the mark
    // did not land on the card with the same number in the current list. Slot 0 is Anna.
    EXPECT_FALSE(m.doc.card(1, 1).strMistakes.isClear(0)) << "the mark is on the card's own list";
    EXPECT_TRUE(m.doc.card(0, 1).strMistakes.isClear(0));
    const std::vector<Review> log = logged();
    // Four cards and Nile's repeat. Its wrong verdict is the third entry, after France and Italy.
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[2].card, cardId(m.doc.card(1, 1)));
    EXPECT_EQ(log[2].rating, kRatingAgain);
    // The new cards of today are taken: nothing more is due in any list.
    EXPECT_TRUE(ui::labelText(w.get(), QStringLiteral("lblDue"))
                    .startsWith(QStringLiteral("Next card due on 2026-03-")));
    // Capitals alone has nothing due either, although Spain was never asked: the two new cards
    // taken in the whole-quiz run use up the list's allowance for the day.
    whole->setChecked(false);
    EXPECT_TRUE(ui::labelText(w.get(), QStringLiteral("lblDue"))
                    .startsWith(QStringLiteral("Next card due on 2026-03-")));
}
