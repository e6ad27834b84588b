// The schedule from the log: a card keeps its history through every edit a
// teacher makes, the memory state is the scheduler's, and a Due run picks
// the right cards.
#include "ReviewSchedule.h"
#include "EditorCards.h"
#include "QuizFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <functional>

namespace {

const QString kAnna = QStringLiteral("Anna");
// The machine that reviews come from unless a test names another.
const QString kToken = QStringLiteral("pc1-000000000001");

// Colours and marks keep their defaults; the two texts are what the card id depends on.
Card card(const char* q, const char* a)
{
    Card c;
    c.varQuestion = q;
    c.varAnswer = a;
    return c;
}

// Two lists whose cards differ in the question, so each has its own id. Cards are numbered from 1:
// "Capital 2" is card 2 of list 0, and index 0 is not a card that a Due run asks.
QuizDocument makeQuiz(int perList = 5)
{
    QuizDocument doc;
    newQuizDocument(doc);
    addQuizList(doc, QStringLiteral("Capitals"));
    addQuizList(doc, QStringLiteral("Spanish"));
    for (int i = 1; i <= perList; ++i) {
        doc.lists[0].cards.push_back(card(qPrintable(QStringLiteral("Capital %1").arg(i)), "City"));
        doc.lists[1].cards.push_back(card(qPrintable(QStringLiteral("Word %1").arg(i)), "Palabra"));
    }
    return doc;
}

// The day as the log counts it, at a local hour of a date.
ReviewTime at(const char* date, int hour, int minute = 0)
{
    const QDate d = QDate::fromString(QString::fromLatin1(date), Qt::ISODate);
    return reviewTimeOf(QDateTime(d, QTime(hour, minute), QTimeZone(3600)));
}

// The date must be a valid yyyy-MM-dd text, since the result is used without a check.
int64_t day(const char* date)
{
    return *parseDayText(date);
}

// A saved quiz in a temporary directory, with helpers that write reviews to its log and compute
// the schedule from it. The members are public because free functions such as relocate() use the
// directory and reload() through a reference.
class ScheduleTest : public ::testing::Test {
public:
    // The path has to be set before save(), which writes to it. The log folder is named after the
    // same path.
    void SetUp() override
    {
        doc = makeQuiz();
        doc.strQuizFile = dir.filePath(QStringLiteral("class.cdk"));
        save();
    }
    void save()
    {
        QByteArray bytes;
        ASSERT_EQ(formatQuizFile(doc, bytes), QuizWrite::Ok);
        QFile f(doc.strQuizFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        doc.boolNewFile = false;
    }
    // The quiz as the loader reads it from the file.
    QuizDocument reload(const QString& path) const
    {
        QuizDocument d;
        EXPECT_EQ(readQuizFile(path, d).code, QuizRead::Ok);
        // The schedule finds the log through this path, so it must be the file just read and not
        // the place the quiz came from.
        d.strQuizFile = path;
        d.boolFileOpen = true;
        return d;
    }
    // The id is taken from the card's text at the moment of the call. Reviews written before a
    // text is changed therefore stay under the old id, which is what the edit tests depend on.
    void review(int list, int c, uint8_t rating, ReviewTime t, const QString& token = kToken)
    {
        ReviewLog log(doc.strQuizFile, token);
        ASSERT_TRUE(log.record(kAnna, {t, cardId(doc.card(list, c)), rating, 2000, RunKind::Begin}));
    }
    StudentSchedule schedule(const QuizDocument& d, const ReviewOptions& o = {}) const
    {
        // The card ids are computed anew from the document passed in, so a changed copy can be
        // scheduled against the same log.
        return loadStudentSchedule(d, QuizCardIds(d), kAnna, o);
    }
    // Three reviews of list 0 card 2 over a week.
    void history()
    {
        review(0, 2, kRatingGood, at("2026-03-02", 18));
        review(0, 2, kRatingAgain, at("2026-03-05", 9));
        review(0, 2, kRatingGood, at("2026-03-05", 9, 5));
    }

    QTemporaryDir dir;
    QuizDocument doc;
};

// What the scheduler gives for the history above.
fsrs::MemoryState expectedState()
{
    const fsrs::Scheduler f;
    // The elapsed days are 0, 3 and 0: the first review has no earlier state, 2 to 5 March is
    // three days, and the repeat five minutes later falls on the same review day.
    auto s = f.next(std::nullopt, 0, fsrs::Rating::Good);
    s = f.next(s, 3, fsrs::Rating::Again);
    return f.next(s, 0, fsrs::Rating::Good);
}

TEST_F(ScheduleTest, MemoryStateDueDayAndCountsAreTheSchedulers)
{
    history();
    review(0, 3, kRatingGood, at("2026-03-04", 2)); // 2 a.m.: still 3 March
    const StudentSchedule s = schedule(doc);
    // The result points into the schedule, so the schedule must outlive it.
    const CardMemory* m = s.find(cardId(doc.card(0, 2)));
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->state.stability, expectedState().stability, 1e-9);
    EXPECT_NEAR(m->state.difficulty, expectedState().difficulty, 1e-9);
    EXPECT_EQ(m->reviews, 3);
    EXPECT_EQ(m->lapses, 1); // the Incorrect after three days; the same-day repeat is no lapse
    EXPECT_EQ(m->firstDay, day("2026-03-02"));
    EXPECT_EQ(m->lastDay, day("2026-03-05"));
    const int interval = fsrs::Scheduler().nextInterval(m->state.stability, 0.9);
    // The due day is the last review day plus the interval for a retention of 0.9, spread a
    // little. The spread is drawn from the card id and the number 3, the card's review count, and
    // not from chance, so the same log gives the same due day each time it is read.
    EXPECT_EQ(m->dueDay,
              day("2026-03-05") +
                  fsrs::fuzzInterval(interval, 0, fsrs::fuzzUnit(m->card ^ (3 * 0x9E3779B97F4A7C15ull))));
    // From 5 to 9 March are four elapsed days.
    EXPECT_DOUBLE_EQ(s.retrievability(*m, day("2026-03-09")),
                     fsrs::Scheduler().retrievability(4, m->state.stability));
    const CardMemory* early = s.find(cardId(doc.card(0, 3)));
    ASSERT_TRUE(early);
    EXPECT_EQ(early->firstDay, day("2026-03-03"));
    // A card without reviews has no entry at all, which is how it is told apart as new.
    EXPECT_EQ(s.find(cardId(doc.card(0, 1))), nullptr);
}

TEST_F(ScheduleTest, ReviewsFromSeveralMachinesAreTakenInTimeOrder)
{
    // The file of pc1 holds the first and third review, that of pc2 the second. Read one file
    // after the other, they would run Good, Good, Again and end in another memory state, so they
    // must be merged by time.
    review(0, 2, kRatingGood, at("2026-03-02", 18), QStringLiteral("pc1-000000000001"));
    review(0, 2, kRatingAgain, at("2026-03-05", 9), QStringLiteral("pc2-000000000002"));
    review(0, 2, kRatingGood, at("2026-03-05", 9, 5), QStringLiteral("pc1-000000000001"));
    const StudentSchedule s = schedule(doc);
    const CardMemory* m = s.find(cardId(doc.card(0, 2)));
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->state.stability, expectedState().stability, 1e-9);
    EXPECT_EQ(m->lapses, 1);
}

TEST_F(ScheduleTest, AnotherStudentsReviewsAreNotThisOnes)
{
    ReviewLog log(doc.strQuizFile, kToken);
    ASSERT_TRUE(log.record(QStringLiteral("Ben"),
                           {at("2026-03-02", 18), cardId(doc.card(0, 2)), 3, 1, RunKind::Begin}));
    EXPECT_TRUE(schedule(doc).cards().empty());
    // Reading the folder without naming a student gives one schedule for each student found, keyed
    // by name. Ben's is there, so the empty result above comes from filtering and not from a
    // missing log.
    const auto all = scheduleClass(readReviewFolder(reviewFolderFor(doc.strQuizFile)), nullptr, {});
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.begin()->first, QStringLiteral("Ben"));
}

// Every change of the quiz a teacher makes; each returns where the card
// reviewed in history() is afterwards, in the document it leaves.
struct Edit {
    const char* name;
    // The fixture is passed in for its directory and reload(). The document may be changed or
    // replaced, and the returned pair is the list and card index after that.
    std::function<std::pair<int, int>(ScheduleTest&, QuizDocument&)> apply;
};

// GoogleTest finds this function by its name and argument type and prints the case's name in place
// of the raw bytes of the struct.
void PrintTo(const Edit& e, std::ostream* os)
{
    *os << e.name;
}

// ScheduleTest is already a fixture, so the parameter is added through the interface class.
class CardHistory : public ScheduleTest, public ::testing::WithParamInterface<Edit> {};

// Takes the schedule before the change, applies the change to a copy of the quiz, and computes the
// schedule again from the changed copy. The card is then looked up by the id of its present text,
// so an edited card is found only if its history was carried over to the new id.
TEST_P(CardHistory, FollowsTheCard)
{
    history();
    const StudentSchedule before = schedule(doc);
    ASSERT_EQ(before.cards().size(), 1u);
    QuizDocument edited = doc;
    const auto [list, c] = GetParam().apply(*this, edited);
    const StudentSchedule after = schedule(edited);
    const CardMemory* m = after.find(cardId(edited.card(list, c)));
    ASSERT_TRUE(m) << GetParam().name;
    EXPECT_EQ(m->reviews, 3);
    EXPECT_EQ(m->lapses, 1);
    EXPECT_NEAR(m->state.stability, before.cards()[0].state.stability, 1e-12);
    EXPECT_EQ(m->dueDay, before.cards()[0].dueDay);
    // and no other card took it
    EXPECT_EQ(after.cards().size(), 1u);
    // On its due day the reviewed card comes before the new ones, so it must be the first of its
    // list.
    const auto due = dueCards(QuizCardIds(edited), after, m->dueDay, {}, list);
    ASSERT_FALSE(due.empty());
    EXPECT_EQ(due[0].card, c);
    EXPECT_FALSE(due[0].isNew);
}

// Writes the changed quiz over the fixture's file. Expectations are used instead of assertions
// because an ASSERT can't stand in a function that returns a value.
QuizDocument& saved(ScheduleTest&, QuizDocument& d)
{
    QByteArray bytes;
    EXPECT_EQ(formatQuizFile(d, bytes), QuizWrite::Ok);
    QFile f(d.strQuizFile);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return d;
}

// Moves or copies the quiz file with its log folder, and reads it from there.
std::pair<int, int> relocate(ScheduleTest& t, QuizDocument& d, bool copy)
{
    // Both the directory and the file name change, so the log folder gets a new name as well:
    // "elsewhere.cdk.reviews".
    const QString to = t.dir.filePath(QStringLiteral("moved/elsewhere.cdk"));
    // Copying a file doesn't create the directories on its way, so they must exist first.
    QDir().mkpath(QFileInfo(to).path());
    const QString from = d.strQuizFile;
    QDir().mkpath(reviewFolderFor(to));
    for (const QString& name : QDir(reviewFolderFor(from)).entryList(QDir::Files))
        EXPECT_TRUE(QFile::copy(reviewFolderFor(from) + QLatin1Char('/') + name,
                                reviewFolderFor(to) + QLatin1Char('/') + name));
    EXPECT_TRUE(QFile::copy(from, to));
    if (!copy) {
        // After a move the old log is gone, so the history can come from nowhere but the new
        // place. In the copy case the original stays beside it and must not disturb the result.
        QDir(reviewFolderFor(from)).removeRecursively();
        QFile::remove(from);
    }
    d = t.reload(to);
    return {0, 2};
}

std::pair<int, int> editInEditor(QuizDocument& d, int list, int c, const char* question)
{
    // storeCardSides() is given a card index but no list, so the list to edit must be made the
    // current one first.
    d.intList = int16_t(list);
    // The present answer is passed back unchanged, so the question alone gives the card its new
    // id.
    EXPECT_FALSE(storeCardSides(d, c, question, d.card(list, c).varAnswer));
    return {list, c};
}

INSTANTIATE_TEST_SUITE_P(
    Schedule, CardHistory,
    ::testing::Values(Edit{"reorder",
                           [](ScheduleTest& t, QuizDocument& d) {
                               // Card 2 changes places with card 4. The id doesn't depend on the
                               // position, so the history is now found at 4.
                               std::swap(d.lists[0].cards[2], d.lists[0].cards[4]);
                               saved(t, d);
                               return std::pair{0, 4};
                           }},
                      Edit{"insert before",
                           [](ScheduleTest& t, QuizDocument& d) {
                               d.lists[0].cards.insert(d.lists[0].cards.begin() + 1, card("New one", "Here"));
                               saved(t, d);
                               return std::pair{0, 3};
                           }},
                      Edit{"delete before",
                           [](ScheduleTest& t, QuizDocument& d) {
                               // deleteRecord() is told just the card index, so the list has to be
                               // selected here too.
                               d.intList = 0;
                               deleteRecord(d, 4); // the editor's Delete, after the card
                               // Removing card 4 leaves card 2 where it is; removing card 1 moves
                               // it down to 1.
                               d.lists[0].cards.erase(d.lists[0].cards.begin() + 1); // and the one before it
                               saved(t, d);
                               return std::pair{0, 1};
                           }},
                      Edit{"move to another list",
                           [](ScheduleTest& t, QuizDocument& d) {
                               // The card is copied before it is erased. The other way round,
                               // index 2 would already be the next card.
                               d.lists[1].cards.push_back(d.lists[0].cards[2]);
                               d.lists[0].cards.erase(d.lists[0].cards.begin() + 2);
                               saved(t, d);
                               return std::pair{1, int(d.lists[1].cards.size()) - 1};
                           }},
                      Edit{"rename the list",
                           [](ScheduleTest& t, QuizDocument& d) {
                               // The list's name is not part of a card's id, so renaming it must
                               // change nothing.
                               d.lists[0].strListName = QStringLiteral("World capitals");
                               saved(t, d);
                               return std::pair{0, 2};
                           }},
                      Edit{"move the quiz with its log",
                           [](ScheduleTest& t, QuizDocument& d) { return relocate(t, d, false); }},
                      Edit{"copy the quiz with its log",
                           [](ScheduleTest& t, QuizDocument& d) { return relocate(t, d, true); }},
                      Edit{"edit in the editor",
                           [](ScheduleTest& t, QuizDocument& d) {
                               const auto where = editInEditor(d, 0, 2, "Capital of France");
                               saved(t, d);
                               return where;
                           }},
                      Edit{"edit twice, then back to the first text",
                           [](ScheduleTest& t, QuizDocument& d) {
                               // A copy of the text is needed, because the edits below overwrite
                               // the card's question.
                               const QByteArray first = d.card(0, 2).varQuestion;
                               editInEditor(d, 0, 2, "Capital of France");
                               editInEditor(d, 0, 2, "Capital of la France");
                               // The third edit leads back to the first id, so the ids form a
                               // circle. Following them from old to new must still come to an end
                               // and keep the three reviews, without losing any or counting one
                               // twice.
                               const auto where = editInEditor(d, 0, 2, first.constData());
                               saved(t, d);
                               return where;
                           }},
                      Edit{"edit in the editor, left without saving", [](ScheduleTest& t, QuizDocument& d) {
                               QuizDocument unsaved = d;
                               // The edit is made in a copy that is then dropped, and the file
                               // still holds the old text. The history must stay with that text,
                               // even though an edit away from it took place.
                               editInEditor(unsaved, 0, 2, "Capital of France");
                               d = t.reload(d.strQuizFile);
                               return std::pair{0, 2};
                           }}));

TEST_F(ScheduleTest, ACardChangedOutsideCramdeckStartsAfresh)
{
    history();
    // The text is set directly and not through storeCardSides(), so nothing links the old id to
    // the new one.
    doc.card(0, 2).varQuestion = "Changed by another program";
    save();
    const QuizDocument d = reload(doc.strQuizFile);
    const StudentSchedule s = schedule(d);
    EXPECT_EQ(s.find(cardId(d.card(0, 2))), nullptr);
    const auto due = dueCards(QuizCardIds(d), s, day("2026-03-06"), {}, 0);
    ASSERT_FALSE(due.empty());
    // Card 2 is still offered, but as a new card.
    EXPECT_TRUE(std::any_of(due.begin(), due.end(), [](const DueCard& c) { return c.card == 2 && c.isNew; }));
}

TEST_F(ScheduleTest, CardsOfIdenticalContentShareOneHistory)
{
    doc.lists[1].cards.push_back(doc.card(0, 2));
    save();
    history();
    const StudentSchedule s = schedule(doc);
    // Both places give the same pointer: there is one entry per id, not one per card in the quiz.
    EXPECT_EQ(s.find(cardId(doc.card(1, int(doc.lists[1].cards.size()) - 1))),
              s.find(cardId(doc.card(0, 2))));
    // and a Due run over the whole quiz asks it once
    const auto due = dueCards(QuizCardIds(doc), s, s.cards()[0].dueDay, {});
    EXPECT_EQ(std::count_if(due.begin(), due.end(),
                            [&](const DueCard& c) { return c.id == cardId(doc.card(0, 2)); }),
              1);
}

TEST_F(ScheduleTest, DueRunTakesTheLeastRetrievableFirstThenNewCardsUpToTheLimit)
{
    doc = makeQuiz(20);
    // makeQuiz() returns a document without a path, so it must be set again before saving.
    doc.strQuizFile = dir.filePath(QStringLiteral("class.cdk"));
    save();
    // Cards 1..4 of list 0 learned on different days, card 5 failed often.
    review(0, 1, kRatingGood, at("2026-03-01", 10));
    review(0, 2, kRatingGood, at("2026-03-03", 10));
    review(0, 3, kRatingGood, at("2026-03-05", 10));
    review(0, 4, kRatingGood, at("2026-03-05", 10));
    review(0, 4, kRatingGood, at("2026-03-06", 10));
    // This review is dated after the day asked about below, so card 4 can't be due by then.
    review(0, 4, kRatingGood, at("2026-03-20", 10));
    // today, 3 new cards already begun in list 1
    for (int c = 1; c <= 3; ++c)
        review(1, c, kRatingGood, at("2026-03-10", 8));
    const StudentSchedule s = schedule(doc);
    ReviewOptions o;
    o.newCardsPerDay = 10;
    const int64_t today = day("2026-03-10");
    const auto due = dueCards(QuizCardIds(doc), s, today, o);
    std::vector<DueCard> old, fresh;
    // The condition picks the vector itself, so the card is added to one of the two.
    for (const DueCard& c : due)
        (c.isNew ? fresh : old).push_back(c);
    // cards 1..3 of list 0 are due (their first intervals are a few days); 4
    // was reviewed later, and list 1's cards only today
    ASSERT_EQ(old.size(), 3u);
    EXPECT_EQ(old[0].card, 1);
    EXPECT_EQ(old[1].card, 2);
    EXPECT_EQ(old[2].card, 3);
    // On 10 March, cards 1 to 3 were last seen 9, 7 and 5 days ago after the same single answer,
    // so the longest wait has the lowest chance of recall and comes first.
    EXPECT_LT(old[0].retrievability, old[1].retrievability);
    EXPECT_LE(old[1].retrievability, old[2].retrievability);
    for (const DueCard& c : old)
        EXPECT_LE(s.find(c.id)->dueDay, today);
    // the old cards come first, then new ones: 10 from list 0, and 7 from
    // list 1 which already began 3 today
    EXPECT_FALSE(due[0].isNew);
    EXPECT_TRUE(due.back().isNew);
    const auto inList = [&](int list) {
        return std::count_if(fresh.begin(), fresh.end(), [&](const DueCard& c) { return c.list == list; });
    };
    // The limit counts per list. List 0 has 16 new cards left, 5 to 20, and is cut to 10; its
    // reviewed cards began on earlier days and use up nothing. List 1 has 17 left but may begin
    // only 10 - 3 = 7 more today.
    EXPECT_EQ(inList(0), 10);
    EXPECT_EQ(inList(1), 7);
    EXPECT_EQ(fresh[0].card, 5); // in quiz order, after the reviewed ones
    // one list only
    const auto one = dueCards(QuizCardIds(doc), s, today, o, 1);
    EXPECT_TRUE(std::all_of(one.begin(), one.end(), [](const DueCard& c) { return c.list == 1; }));
    EXPECT_EQ(one.size(), 7u);
    // the summary counts the same, and with nothing to do tells the next day
    const DueSummary sum = dueSummary(QuizCardIds(doc), s, today, o);
    EXPECT_EQ(sum.due, 3);
    // 10 from list 0 and 7 from list 1.
    EXPECT_EQ(sum.fresh, 17);
    o.newCardsPerDay = 0;
    // With no new cards allowed and the three begun cards of list 1 already reviewed today, that
    // list has nothing to ask, so the next due day is given.
    const DueSummary later = dueSummary(QuizCardIds(doc), s, today, o, 1);
    EXPECT_EQ(later.due + later.fresh, 0);
    ASSERT_TRUE(later.nextDay);
    EXPECT_EQ(*later.nextDay, s.find(cardId(doc.card(1, 1)))->dueDay);
    EXPECT_GT(*later.nextDay, today);
}

TEST_F(ScheduleTest, ADesiredRetentionThatIsHigherBringsCardsBackSooner)
{
    history();
    ReviewOptions high;
    high.desiredRetention = 0.97;
    ReviewOptions low;
    low.desiredRetention = 0.75;
    // A card is due when its chance of recall has fallen to the wanted retention. It falls to 0.97
    // sooner than to 0.75, so the higher wish gives the earlier day, from the very same log.
    EXPECT_LT(schedule(doc, high).cards()[0].dueDay, schedule(doc, low).cards()[0].dueDay);
}

} // namespace
