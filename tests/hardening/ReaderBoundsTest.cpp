// SPDX-License-Identifier: GPL-3.0-or-later
// A quiz file from elsewhere may claim any counts: the reader keeps to what
// the file holds.
#include "DocumentFootprint.h"
#include "FaultKit.h"
#include "QuizFile.h"
#include "SharedOperations.h"
#include "SharedState.h"
#include "TempDir.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Builds quiz file bytes field by field.
class QuizBytes {
public:
    // The 12 is the length of the text, so this adds 16 bytes. The same bytes open a file and,
    // added again at the end, close it.
    QuizBytes& magic() { return i32(12).raw("Cramdeck 1.0"); }
    // Converting here keeps the built bytes the same whatever the byte order of the machine
    // running the test.
    QuizBytes& i16(int16_t v) { return put(qToLittleEndian(v)); }
    QuizBytes& i32(int32_t v) { return put(qToLittleEndian(v)); }
    QuizBytes& raw(const QByteArray& b)
    {
        m_bytes += b;
        return *this;
    }
    // The length is written twice, as 32 bits and again as its low 16 bits, so the two agree only
    // up to 65535. A one-byte text takes 4 + 2 + 2 + 1 = 9 bytes.
    QuizBytes& side(const QByteArray& t)
    {
        return i32(int32_t(t.size())).i16(8).i16(int16_t(uint16_t(t.size()))).raw(t);
    }
    // A list's first card is its info card, which has no marks field. With the default texts an
    // info card takes 22 bytes, and any other card 22 + 4 + 50 = 76.
    QuizBytes& card(bool info, const QByteArray& q = "q", const QByteArray& a = "a")
    {
        side(q).i16(7).side(a).i16(7);
        if (!info)
            i32(50).raw(QByteArray(50, 'N'));
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    // Copies v as it lies in memory, so callers must have put it in little-endian order first.
    template <class T> QuizBytes& put(T v)
    {
        m_bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
        return *this;
    }
    QByteArray m_bytes;
};

// A file whose counts or lengths promise more than its bytes hold, with what the reader should
// make of it.
struct BigClaim {
    const char* name;
    QByteArray bytes;
    int lists;      // lists the document holds afterwards
    int firstCards; // cards in its first list
};

// The counts are highest indices, not totals: a list count of 100 claims 101 lists, and 5 claims
// six. The card that reading breaks off in is kept as well, so the last case, with three whole
// cards of a claimed 30000, ends with four. Where the data stops before any card, the first list
// still has its info card.
std::vector<BigClaim> bigClaims()
{
    return {
        {"CardCountThenNothing", QuizBytes().magic().i16(0).i16(32767).i32(0).i16(32767).bytes(), 1, 1},
        {"ListAndCardCountsThenNothing",
         QuizBytes().magic().i16(100).i16(32767).i32(3).raw("Big").i16(32767).bytes(), 101, 1},
        {"EndsInsideTheHeader", QuizBytes().magic().i16(100).bytes(), 101, 1},
        {"NameClaimsTwoGigabytes", QuizBytes().magic().i16(0).i16(1).i32(0x7fffffff).raw("Birds").bytes(), 1,
         1},
        {"MarksClaimTwoGigabytes",
         QuizBytes()
             .magic()
             .i16(0)
             .i16(9)
             .i32(1)
             .raw("B")
             .i16(9)
             .card(true)
             .side("q")
             .i16(7)
             .side("a")
             .i16(7)
             .i32(0x7fffffff)
             .raw("NNY")
             .bytes(),
         1, 2},
        {"ThreeCardsOfThirtyThousand",
         QuizBytes()
             .magic()
             .i16(5)
             .i16(30000)
             .i32(1)
             .raw("C")
             .i16(30000)
             .card(true)
             .card(false)
             .card(false)
             .bytes(),
         6, 4},
    };
}

void PrintTo(const BigClaim& p, std::ostream* os)
{
    *os << p.name;
}

class ReaderBounds : public ::testing::TestWithParam<BigClaim> {};

TEST_P(ReaderBounds, SmallFileWithHugeCountsTakesNoMoreThanItsSize)
{
    const BigClaim& p = GetParam();
    QuizDocument doc;
    const QuizReadResult r = parseQuizFile(p.bytes, doc);
    // Running out of data is not a refusal: the code says the ending is wrong, and the document is
    // still filled and checked below.
    EXPECT_EQ(r.code, QuizRead::TrailerWrong);
    // The first case is 26 bytes long, so it may hold 8 * 26 = 208 bytes beyond the fixed slack
    // for empty lists.
    EXPECT_TRUE(footprintWithinInput(doc, size_t(p.bytes.size())))
        << documentFootprint(doc) << " bytes held for a file of " << p.bytes.size();
    // This has to stop the test on a mismatch, since front() and the loop below rely on the lists
    // being there.
    ASSERT_EQ(int(doc.lists.size()), p.lists);
    EXPECT_EQ(int(doc.lists.front().cards.size()), p.firstCards);
    // The loader shows what is there, not what was claimed; the lists past
    // the end are empty, each with its info card.
    ASSERT_EQ(r.entries.size(), qsizetype(doc.lists.size()));
    for (size_t i = 0; i < doc.lists.size(); ++i) {
        EXPECT_EQ(r.entries[qsizetype(i)], loaderEntry(doc.lists[i].strListName, doc.lists[i].intLastCard()));
        // In each case the data ends within the first list or before it, so later lists may hold
        // nothing but their info card.
        if (i > 0) {
            EXPECT_EQ(doc.lists[i].cards.size(), 1u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Claims, ReaderBounds, ::testing::ValuesIn(bigClaims()),
                         [](const auto& info) { return std::string(info.param.name); });

// Memory follows the data also when every card is really there: the
// smallest cards the format allows, as many as a list may hold.
TEST(ReaderBoundsData, ManySmallestCardsStayWithinTheBound)
{
    QuizBytes b;
    b.magic().i16(0).i16(32767).i32(0).i16(32767);
    // Index 0 is the info card, so a highest index of 32767 means 32768 cards. The counter is an
    // int because an int16_t could not step past 32767 to end the loop.
    for (int j = 0; j <= 32767; ++j) {
        // Two empty sides with their 16-bit fields make 16 bytes; every card after the first adds
        // a 4-byte empty marks length, making 20.
        b.i32(0).i16(0).i16(0).i32(0).i16(0).i16(0);
        if (j > 0)
            b.i32(0);
    }
    // The second magic is the trailer; with it the reader reports Ok. The file comes to 26 + 16 +
    // 32767 * 20 + 16 = 655398 bytes.
    const QByteArray bytes = b.magic().bytes();
    QuizDocument doc;
    ASSERT_EQ(parseQuizFile(bytes, doc).code, QuizRead::Ok);
    EXPECT_EQ(doc.list(0).cards.size(), 32768u);
    EXPECT_TRUE(footprintWithinInput(doc, size_t(bytes.size())));
}

// A file that ends right after its last card still opens whole, reported as
// not ending where it should.
TEST(ReaderBoundsCut, MissingTrailerOpensEveryListWithTheReadError)
{
    TempStartDir dir;
    const QString path = dir.file(QStringLiteral("cut.cdk"));
    // Here the counts are true: list A has its info card and two more, list B only its info card.
    // Just the closing magic is left out.
    ASSERT_TRUE(putFile(path, QuizBytes()
                                  .magic()
                                  .i16(1)
                                  .i16(2)
                                  .i32(1)
                                  .raw("A")
                                  .i16(2)
                                  .card(true)
                                  .card(false)
                                  .card(false, "q2", "a2")
                                  .i32(1)
                                  .raw("B")
                                  .i16(0)
                                  .card(true)
                                  .bytes()));
    // loadQuizFile is given no path here, so the shared document has to name the file before the
    // call.
    module1().doc.strQuizFile = path;
    QuizLoadOutcome out;
    EXPECT_EQ(collectMessages([&] { out = loadQuizFile(nullptr); }),
              QStringList{QString::fromLatin1(Msg::ReadError)});
    EXPECT_TRUE(out.opened);
    // The info card is not counted as a question, so A shows 2 although it holds three cards.
    EXPECT_EQ(out.entries,
              (QStringList{QStringLiteral("A (2 Questions)"), QStringLiteral("B (0 Questions)")}));
    const QuizDocument& doc = module1().doc;
    EXPECT_TRUE(doc.boolFileOpen);
    ASSERT_EQ(doc.lists.size(), 2u);
    EXPECT_EQ(doc.card(0, 2).varAnswer, QByteArray("a2"));
}

// A file cut inside a card keeps everything before the cut and the card it
// fell in, reads the lists still to come as empty, and opens with the read
// error.
TEST(ReaderBoundsCut, FileCutInsideACardKeepsWhatWasRead)
{
    TempStartDir dir;
    const QString path = dir.file(QStringLiteral("torn.cdk"));
    QByteArray bytes = QuizBytes()
                           .magic()
                           .i16(1)
                           .i16(3)
                           .i32(1)
                           .raw("A")
                           .i16(3)
                           .card(true)
                           .card(false, "one", "un")
                           .side("two")
                           .i16(7)
                           .side("deux")
                           .bytes();
    // Takes the last two bytes of "deux" while its length fields still say 4, so the file ends in
    // the middle of an answer.
    bytes.chop(2);
    ASSERT_TRUE(putFile(path, bytes));
    module1().doc.strQuizFile = path;
    QuizLoadOutcome out;
    EXPECT_EQ(collectMessages([&] { out = loadQuizFile(nullptr); }),
              QStringList{QString::fromLatin1(Msg::ReadError)});
    EXPECT_TRUE(out.opened);
    // List A claimed 3 questions but shows the 2 that were reached, the torn one included. The
    // second list was promised by the header alone, so its name is empty.
    EXPECT_EQ(out.entries,
              (QStringList{QStringLiteral("A (2 Questions)"), QStringLiteral(" (0 Questions)")}));
    const QuizDocument& doc = module1().doc;
    ASSERT_EQ(doc.lists.size(), 2u);
    // The info card, the whole card and the torn one; nothing is made up for the claimed third
    // question.
    ASSERT_EQ(doc.list(0).cards.size(), 3u);
    EXPECT_EQ(doc.card(0, 1).varAnswer, QByteArray("un"));
    EXPECT_EQ(doc.card(0, 2).varQuestion, QByteArray("two"));
    // What was left of the answer is kept, neither dropped nor padded to the claimed four bytes.
    EXPECT_EQ(doc.card(0, 2).varAnswer, QByteArray("de"));
}

} // namespace
