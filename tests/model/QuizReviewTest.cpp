// The quiz engine and the review log: every verdict recorded for the
// current student with its time and duration, and the Due run.
#include "Module1.h"
#include "QuizEngine.h"
#include "QuizFile.h"
#include "Roster.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <set>

namespace {

// Keeps the question, the typed text and the messages for the tests and ignores the rest. The two
// press methods call back into the engine, so the engine pointer, which is not owned, must be set
// before a call that can lead to a press.
class View : public QuizView {
public:
    QuizEngine* engine = nullptr;
    QByteArray question;
    QString typeIn;
    std::vector<QString> messages;
    void setBoxRtf(QuizBox b, const QByteArray& rtf) override
    {
        if (b == QuizBox::Question)
            question = rtf;
    }
    void setBoxBackColor(QuizBox, int32_t) override {}
    QString typeInText() const override { return typeIn; }
    void setTypeInText(const QString& t) override { typeIn = t; }
    void setTypeInColor(int32_t) override {}
    void setLamp(bool) override {}
    void setCaption(const QString&) override {}
    void requestFocus(QuizFocus) override {}
    void showMessage(const QString& text) override { messages.push_back(text); }
    void pressCorrect() override { engine->correct(); }
    void pressIncorrect() override { engine->incorrect(); }
    void closeWindow() override {}
};

class QuizReviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setReviewClock(&clock);
        m.reset();
        m.colours.fill();
        // Without mixing, the cards come in index order, so tests can name the card they expect at
        // each step.
        m.settings.boolMixOrder = false;
        m.settings.boolTrackMistakes = true;
        newQuizDocument(m.doc);
        addQuizList(m.doc, QStringLiteral("Capitals"));
        for (int i = 1; i <= 15; ++i) {
            Card c;
            c.varQuestion = "Q" + QByteArray::number(i);
            c.varAnswer = "A" + QByteArray::number(i);
            m.doc.lists[0].cards.push_back(c);
        }
        // The review folder is derived from this path, and dir is new for each test, so no log
        // carries over.
        m.doc.strQuizFile = dir.filePath(QStringLiteral("class.cdk"));
        QByteArray bytes;
        ASSERT_EQ(formatQuizFile(m.doc, bytes), QuizWrite::Ok);
        QFile f(m.doc.strQuizFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        m.doc.boolNewFile = false;
        m.doc.boolModified = false;
        m.doc.intList = 0;
        m.doc.boolListSelected = true;
        m.roster.strStudent[3] = QStringLiteral("Anna");
        // Slot 3 is also the slot in which this student's mistakes are marked, hence isClear(3) in
        // the tests.
        m.roster.intStudent = 3;
        // The engine takes the view in its constructor and the view then gets the engine; both
        // links have to stand before open() runs.
        engine = std::make_unique<QuizEngine>(m, view);
        view.engine = engine.get();
        engine->open();
    }
    // The clock is a member of the fixture and ends with it, so the pointer given out in SetUp is
    // withdrawn first.
    void TearDown() override { setReviewClock(nullptr); }

    // Answers the shown card after `seconds`, Incorrect for the cards in
    // wrong (once each).
    std::vector<int> answerRun(std::set<int> wrong = {}, int seconds = 4)
    {
        std::vector<int> asked;
        while (engine->boolQuizRunning() && asked.size() < 200) {
            const int c = engine->currentCard();
            asked.push_back(c);
            clock.advanceSeconds(seconds);
            engine->reveal();
            if (wrong.erase(c))
                engine->incorrect();
            else
                engine->correct();
        }
        return asked;
    }
    // Reads the folder from disk at each call and asks for Anna's files, so the result covers what
    // was really written for her.
    std::vector<Review> logged()
    {
        const QString anna = QStringLiteral("Anna");
        std::vector<Review> out;
        for (const LogFile& f : readReviewFolder(reviewFolderFor(m.doc.strQuizFile), &anna).files)
            out.insert(out.end(), f.reviews.begin(), f.reviews.end());
        return out;
    }
    void morningOf(int dayOfMonth)
    {
        clock.set(QDateTime(QDate(2026, 3, dayOfMonth), QTime(9, 0), QTimeZone(3600)));
    }

    FixedClock clock{QDateTime(QDate(2026, 3, 2), QTime(18, 0), QTimeZone(3600))};
    QTemporaryDir dir;
    Module1 m;
    View view;
    // Declared last and so destroyed first, while the module and the view it was built with still
    // exist.
    std::unique_ptr<QuizEngine> engine;
};

// The log's file is named after the student's real name, not the readable
// form cramdeck.ini keeps of it.
TEST_F(QuizReviewTest, AStudentWithANameOutsideTheCodePageIsLoggedUnderIt)
{
    const QString real = QString::fromUtf8("Олександр");
    setStudentName(m.roster, 3, real);
    ASSERT_EQ(m.roster.strStudent[3], QStringLiteral("Oleksandr"));
    EXPECT_EQ(engine->currentStudent(), real);
    engine->begin();
    answerRun();
    // logged() asks for Anna, so this test reads the folder itself, first under the real name and
    // then under the readable one, which must find no file.
    const LogContents folder = readReviewFolder(reviewFolderFor(m.doc.strQuizFile), &real);
    size_t reviews = 0;
    for (const LogFile& f : folder.files)
        reviews += f.reviews.size();
    EXPECT_EQ(reviews, 15u);
    const QString stored = QStringLiteral("Oleksandr");
    EXPECT_TRUE(readReviewFolder(reviewFolderFor(m.doc.strQuizFile), &stored).files.empty());
}

TEST_F(QuizReviewTest, EveryVerdictOfBeginAndMistakeRunsIsRecorded)
{
    engine->begin();
    const auto asked = answerRun({2}, 3);
    ASSERT_EQ(asked.size(), 16u); // card 2 came back once
    std::vector<Review> log = logged();
    ASSERT_EQ(log.size(), 16u);
    EXPECT_EQ(log[0].card, cardId(m.doc.card(0, 1)));
    EXPECT_EQ(log[0].rating, kRatingGood);
    EXPECT_EQ(log[0].durationMs, 3000u); // from the question shown to the verdict
    EXPECT_EQ(log[0].kind, RunKind::Begin);
    EXPECT_EQ(log[1].card, cardId(m.doc.card(0, 2)));
    EXPECT_EQ(log[1].rating, kRatingAgain);
    EXPECT_EQ(log[15].card, cardId(m.doc.card(0, 2)));
    EXPECT_EQ(log[15].rating, kRatingGood);
    // The start at 18:00:00 plus 3 seconds: a review carries the time of the verdict, not the time
    // the question appeared.
    EXPECT_EQ(isoTimeText(log[0].time), QStringLiteral("2026-03-02T18:00:03.000+01:00"));
    // the mark of a Begin run is kept as always
    EXPECT_FALSE(m.doc.card(0, 2).strMistakes.isClear(3));

    // Card 2 is the one card with a mark in slot 3, so this run asks a single card and adds the
    // 17th review.
    engine->mistake();
    answerRun({}, 2);
    log = logged();
    ASSERT_EQ(log.size(), 17u);
    EXPECT_EQ(log[16].kind, RunKind::Mistake);
    EXPECT_EQ(log[16].card, cardId(m.doc.card(0, 2)));
    EXPECT_EQ(log[16].durationMs, 2000u);
}

TEST_F(QuizReviewTest, WithNoStudentNothingIsRecordedAndTheWindowSaysSo)
{
    m.roster.intStudent = 7; // an open slot
    EXPECT_EQ(engine->dueStatusText(), QStringLiteral("No student picked: answers are not recorded."));
    engine->begin();
    answerRun();
    EXPECT_TRUE(logged().empty());
    EXPECT_FALSE(QFile::exists(reviewFolderFor(m.doc.strQuizFile)));
}

TEST_F(QuizReviewTest, ALogThatCannotBeWrittenIsToldOnceAndTheRunGoesOn)
{
    // An empty plain file takes the path of the review folder, so the folder cannot be created and
    // nothing can be logged.
    QFile blocker(reviewFolderFor(m.doc.strQuizFile));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    engine->begin();
    const auto asked = answerRun({1});
    EXPECT_EQ(asked.size(), 16u);
    ASSERT_EQ(view.messages.size(), 2u); // the log once, then "Congratulations!"
    EXPECT_TRUE(view.messages[0].startsWith(QStringLiteral("The review log could not be written: ")));
    EXPECT_EQ(view.messages[1].toStdString(), "Congratulations!\rYou did it!\r14 of 15 right the first time");
}

TEST_F(QuizReviewTest, DueRunAsksTheDueCardsThenNewOnesUpToTheLimit)
{
    // Nothing reviewed yet: the daily limit of new cards.
    EXPECT_EQ(engine->dueStatusText(), QStringLiteral("10 cards due"));
    // Of 15 new cards the limit lets in 1 to 10; card 4 fails once and returns at the end, which
    // gives 11 answers.
    engine->dueRun();
    const auto first = answerRun({4});
    std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4};
    EXPECT_EQ(first, expected);
    for (const Review& r : logged())
        EXPECT_EQ(r.kind, RunKind::Due);
    EXPECT_FALSE(m.doc.card(0, 4).strMistakes.isClear(3)); // marks as in a Begin run
    // The same evening: 10 new cards begun today, none due yet.
    clock.advanceSeconds(600);
    // The compared text stops before the last digit of the day, so the test does not depend on the
    // exact interval.
    const QString later = engine->dueStatusText();
    EXPECT_TRUE(later.startsWith(QStringLiteral("Next card due on 2026-03-0"))) << later.toStdString();
    engine->dueRun();
    EXPECT_EQ(view.messages.back(), QStringLiteral("No cards are due."));
    EXPECT_FALSE(engine->boolQuizRunning());
    // Next morning a new day: the failed card is due first (least likely
    // remembered), and five more new cards are offered.
    morningOf(3);
    // Cards 11 to 15 are the ones not begun yet, fewer than the daily limit. With card 4 that
    // makes 6, so the nine cards answered right the evening before must not be due yet.
    engine->dueRun();
    const auto second = answerRun();
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second[0], 4);
    EXPECT_EQ(std::count_if(second.begin(), second.end(), [](int c) { return c > 10; }), 5);
    EXPECT_EQ(second.size(), 6u);
}

} // namespace
