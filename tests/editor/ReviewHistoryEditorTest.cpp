// A card edited in the editor keeps its review history: the editor's store
// of the card records the change of content beside the quiz.
#include "EditorTestSupport.h"
#include "QuizFile.h"
#include "ReviewSchedule.h"

#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

class EditorHistory : public EditorFixture {};

TEST_F(EditorHistory, EditedCardsKeepTheirHistory)
{
    addQuestions(3);
    QuizDocument& doc = module1().doc;
    QByteArray bytes;
    ASSERT_EQ(formatQuizFile(doc, bytes), QuizWrite::Ok);
    QFile f(doc.strQuizFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    doc.boolNewFile = false;
    const uint64_t before = cardId(doc.card(0, 2));
    const uint64_t untouched = cardId(doc.card(0, 1));
    const QString anna = QStringLiteral("Anna");
    ReviewLog log(doc.strQuizFile, QStringLiteral("pc1-000000000001"));
    const ReviewTime t = reviewTimeOf(QDateTime(QDate(2026, 3, 2), QTime(18, 0), QTimeZone(3600)));
    ASSERT_TRUE(log.record(anna, {t, before, kRatingGood, 1000, RunKind::Begin}));
    ASSERT_TRUE(log.record(anna, {t, untouched, kRatingAgain, 1000, RunKind::Begin}));

    open();
    ui::click(win.get(), QStringLiteral("cmdNext")); // card 1, only looked at
    ui::click(win.get(), QStringLiteral("cmdNext")); // card 2
    typeIn("rtbA", QStringLiteral(" (capital)"));
    ui::click(win.get(), QStringLiteral("cmdNext")); // stores card 2
    EXPECT_NE(cardId(doc.card(0, 2)), before);

    const QuizCardIds ids(doc);
    const StudentSchedule s = loadStudentSchedule(doc, ids, anna, {});
    const CardMemory* edited = s.find(ids.id(0, 2));
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->reviews, 1);
    EXPECT_EQ(s.find(before), nullptr);
    // A side stored as plain text is stored back as RTF once shown in the
    // editor: a change of bytes, which the history follows just the same.
    const CardMemory* kept = s.find(ids.id(0, 1));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->reviews, 1);
    EXPECT_EQ(s.cards().size(), 2u);
}

} // namespace
