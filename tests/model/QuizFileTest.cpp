// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuizFile.h"
#include "CodePage.h"
#include "Module1.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <memory>

namespace {

// Lays out v lowest byte first, to build file bytes by hand. Shifting an unsigned copy keeps
// negative values well defined: 12 gives 0C 00 00 00, and -1 gives FF FF FF FF, used below as a
// negative count.
QByteArray le32(int32_t v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
    return b;
}
// The low byte comes first here too, so -3 becomes FD FF.
QByteArray le16(int16_t v)
{
    return QByteArray(1, char(uint16_t(v) & 0xFF)) + QByteArray(1, char(uint16_t(v) >> 8));
}
// A counted text of 4 + 12 = 16 bytes. It opens the file and closes it again as the trailer, which
// is why tests skip 16 bytes to reach the list index and cut 16 to drop the trailer.
QByteArray magic()
{
    return le32(12) + "Cramdeck 1.0";
}

// List 0 gets an info card at index 0 and questions at 1 to 3; list 1 keeps just its info card.
// The questions differ in text, colours (1/6, 2/5, 3/4) and marked slot, so a mix-up between cards
// or between the two sides shows.
QuizDocument sampleDocument()
{
    QuizDocument doc;
    newQuizDocument(doc);
    addQuizList(doc, QStringLiteral("Capitals"));
    addQuizList(doc, QString::fromUtf8("Vocabulaire fran\u00e7ais \u20ac"));
    // appendCard adds to the list that intList names, so the list is chosen before the loop.
    doc.intList = 0;
    for (int j = 1; j <= 3; ++j) {
        appendCard(doc);
        Card& c = doc.card(0, j);
        c.varQuestion = "{\\rtf1\\ansi Question " + QByteArray::number(j) + "\\par}";
        c.varAnswer = "Answer " + QByteArray::number(j);
        c.intColorA = int16_t(j);
        c.intColorB = int16_t(7 - j);
        c.strMistakes.set(j, true);
    }
    return doc;
}

} // namespace

TEST(QuizFile, WorkedExampleIsExactly115Bytes)
{
    QuizDocument doc;
    newQuizDocument(doc);
    addQuizList(doc, QStringLiteral("Hello"));
    QByteArray out;
    ASSERT_EQ(formatQuizFile(doc, out), QuizWrite::Ok);
    // After the opening text come the last list index, the capacity, the counted name and the last
    // card index 0. Each side of the info card is a 32-bit count, the tag 8, a 16-bit count, the
    // text and the colour 7. The sum is 16 + 4 + 9 + 2 + 37 + 31 + 16 = 115.
    const QByteArray expected = magic() + le16(0) + le16(1) + le32(5) + "Hello" + le16(0) + le32(27) +
                                le16(8) + le16(27) + "Put info/instructions here." + le16(7) + le32(21) +
                                le16(8) + le16(21) + "Put author info here." + le16(7) + magic();
    EXPECT_EQ(out.size(), 115);
    EXPECT_EQ(out, expected);
    EXPECT_EQ(doc.intMaxCards, 1);
}

TEST(QuizFile, SaveThenLoadGivesTheSameDocumentAndTheSameBytes)
{
    QuizDocument doc = sampleDocument();
    QByteArray first;
    ASSERT_EQ(formatQuizFile(doc, first), QuizWrite::Ok);
    EXPECT_EQ(doc.intMaxCards, 3);

    QuizDocument back;
    const QuizReadResult r = parseQuizFile(first, back);
    ASSERT_EQ(r.code, QuizRead::Ok);
    // This must stop the test on failure, because the loops below index both documents with the
    // same i and j.
    ASSERT_EQ(back.lists.size(), 2u);
    // An entry counts questions without the info card: four cards read as 3 Questions, a lone info
    // card as 0.
    EXPECT_EQ(r.entries, QStringList({QStringLiteral("Capitals (3 Questions)"),
                                      QString::fromUtf8("Vocabulaire fran\u00e7ais \u20ac (0 Questions)")}));
    for (size_t i = 0; i < doc.lists.size(); ++i) {
        EXPECT_EQ(back.lists[i].strListName, doc.lists[i].strListName);
        ASSERT_EQ(back.lists[i].cards.size(), doc.lists[i].cards.size());
        for (size_t j = 0; j < doc.lists[i].cards.size(); ++j) {
            const Card& a = doc.lists[i].cards[j];
            const Card& b = back.lists[i].cards[j];
            EXPECT_EQ(b.varQuestion, a.varQuestion);
            EXPECT_EQ(b.varAnswer, a.varAnswer);
            EXPECT_EQ(b.intColorA, a.intColorA);
            EXPECT_EQ(b.intColorB, a.intColorB);
            // The info card's marks are not stored.
            EXPECT_EQ(b.strMistakes.bytes, j == 0 ? QByteArray() : a.strMistakes.bytes);
        }
    }
    // The second write must match byte for byte even though the info card's marks came back empty,
    // since those marks do not reach the file.
    QByteArray second;
    ASSERT_EQ(formatQuizFile(back, second), QuizWrite::Ok);
    EXPECT_EQ(second, first);
}

TEST(QuizFile, EveryByteOfANameSurvivesTheRoundTrip)
{
    QByteArray name;
    // The name holds the byte values 1 to 255 once each and leaves out zero.
    for (int b = 1; b < 256; ++b)
        name.append(char(b));
    QuizDocument doc;
    newQuizDocument(doc);
    addQuizList(doc, CodePage::toUnicode(name));
    QByteArray out;
    ASSERT_EQ(formatQuizFile(doc, out), QuizWrite::Ok);
    // The name went from bytes to QString and back, so finding it unchanged needs a one-to-one
    // mapping for all 255 values.
    EXPECT_TRUE(out.contains(name));
    QuizDocument back;
    ASSERT_EQ(parseQuizFile(out, back).code, QuizRead::Ok);
    QByteArray again;
    formatQuizFile(back, again);
    EXPECT_EQ(again, out);
}

// The name is stored as a count of 0 with no bytes after it, so the reader must go straight on to
// the last card index.
TEST(QuizFile, AListNameOfZeroBytesRoundTrips)
{
    QuizDocument doc;
    newQuizDocument(doc);
    addQuizList(doc, QString());
    QByteArray out;
    formatQuizFile(doc, out);
    QuizDocument back;
    ASSERT_EQ(parseQuizFile(out, back).code, QuizRead::Ok);
    EXPECT_TRUE(back.list(0).strListName.isEmpty());
}

// The limit comes from the 16-bit count in front of the text: 65536 would wrap to 0, while 65535
// is stored as FF FF and must be read back as unsigned, not as -1.
TEST(QuizFile, ACardSideOverTheSixteenBitCountIsRefused)
{
    QuizDocument doc = sampleDocument();
    doc.card(0, 2).varAnswer = QByteArray(65536, 'x');
    QByteArray out;
    EXPECT_EQ(formatQuizFile(doc, out), QuizWrite::TooLong);
    doc.card(0, 2).varAnswer = QByteArray(65535, 'x');
    EXPECT_EQ(formatQuizFile(doc, out), QuizWrite::Ok);
    QuizDocument back;
    ASSERT_EQ(parseQuizFile(out, back).code, QuizRead::Ok);
    EXPECT_EQ(back.card(0, 2).varAnswer.size(), 65535);
}

// The save names the first side that does not fit, in file order.
TEST(QuizFile, TheFirstOversizedSideIsFoundInFileOrder)
{
    QuizDocument doc = sampleDocument();
    EXPECT_FALSE(findOversizedSide(doc));
    // The side that comes later in the file is set first. List 1 card 0 would also win if cards
    // were compared by index alone, so the answer "list 0, card 3" shows that lists are searched
    // one after the other.
    doc.card(1, 0).varQuestion = QByteArray(kMaxSideBytes + 1, 'q');
    doc.card(0, 3).varAnswer = QByteArray(kMaxSideBytes + 1, 'a');
    std::optional<OversizedSide> found = findOversizedSide(doc);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->list, 0);
    EXPECT_EQ(found->card, 3);
    EXPECT_FALSE(found->question);
    // Exactly kMaxSideBytes still fits, so the search now passes this side and reports the one in
    // list 1.
    doc.card(0, 3).varAnswer = QByteArray(kMaxSideBytes, 'a');
    found = findOversizedSide(doc);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->list, 1);
    EXPECT_EQ(found->card, 0);
    EXPECT_TRUE(found->question);
}

// The header stores intLastList(), which is -1 without lists, right after the 16 opening bytes.
// The reader refuses that index, so Ok from formatQuizFile does not promise a file that can be
// loaded.
TEST(QuizFile, ADocumentWithoutListsIsWrittenButReadsBackAsInvalid)
{
    QuizDocument doc;
    newQuizDocument(doc);
    QByteArray out;
    ASSERT_EQ(formatQuizFile(doc, out), QuizWrite::Ok);
    EXPECT_EQ(out.mid(16, 2), le16(-1));
    QuizDocument back;
    EXPECT_EQ(parseQuizFile(out, back).code, QuizRead::Invalid);
}

// A file cut short anywhere reads what is there, takes the rest as zeros and
// empty texts, and ends with the trailer warning, never as invalid.
TEST(QuizFile, AFileCutShortLoadsItsRestAsEmpty)
{
    QuizDocument doc = sampleDocument();
    QByteArray full;
    formatQuizFile(doc, full);
    // The shortest cut leaves just the header, 16 + 2 + 2 = 20 bytes. It already gives 1 as the
    // last list index, so two lists are made even when nothing of them is present.
    for (qsizetype cut = 20; cut < full.size(); ++cut) {
        QuizDocument back;
        const QuizReadResult r = parseQuizFile(full.left(cut), back);
        ASSERT_EQ(r.code, QuizRead::TrailerWrong) << "cut at " << cut;
        ASSERT_EQ(back.lists.size(), 2u) << "cut at " << cut;
    }
    // Cut right after the last card: only the trailer is missing.
    QuizDocument back;
    const QuizReadResult r = parseQuizFile(full.left(full.size() - 16), back);
    EXPECT_EQ(r.code, QuizRead::TrailerWrong);
    // This is the last text in the file, with its colour and the trailer behind it, so removing 16
    // bytes must leave it whole.
    EXPECT_EQ(back.card(1, 0).varAnswer, QByteArray(kInfoAnswer));
}

// One malformed input. The text in what is the failure message and also the source of the test's
// name, so it must stay unique after other characters are turned into underscores.
struct BadFile {
    const char* what;
    QByteArray bytes;
};

class QuizFileRejects : public ::testing::TestWithParam<BadFile> {};

TEST_P(QuizFileRejects, AsNotAQuizFile)
{
    QuizDocument doc;
    EXPECT_EQ(parseQuizFile(GetParam().bytes, doc).code, QuizRead::Invalid) << GetParam().what;
}

namespace {
// Builds the 20 bytes before the first list. lastList is an index, so header(0, 1) announces one
// list and header(1, 1) two; maxCards is the highest last card index a list may claim.
QByteArray header(int16_t lastList, int16_t maxCards)
{
    return magic() + le16(lastList) + le16(maxCards);
}
// Eleven bytes per side, each with a one-letter text. Other cards store their sides in the same
// form, so it also serves as a question card when a marks field follows.
QByteArray infoCard()
{
    return le32(1) + le16(8) + le16(1) + "Q" + le16(7) + le32(1) + le16(8) + le16(1) + "A" + le16(7);
}
} // namespace

// Past the header, missing bytes alone would give TrailerWrong, so a case that ends right after
// its bad value shows that the value itself is refused. The fields before it are kept valid so
// that the reader gets that far. For the negative marks count the last card index is 1: the first
// infoCard() is card 0, the second supplies the sides of card 1, and the next four bytes are its
// marks count, -1. The list index 101 is the first over the limit, as a later test loads 101 lists
// with 100 as the last index.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, QuizFileRejects,
    ::testing::Values(
        BadFile{"empty file", QByteArray()}, BadFile{"first count 21", le32(21) + "Cramdeck 1.0"},
        BadFile{"negative first count", le32(-1) + "Cramdeck 1.0"},
        BadFile{"other version digit", le32(12) + "Cramdeck 1.1" + le16(0) + le16(1)},
        BadFile{"other letter case", le32(12) + "cramdeck 1.0" + le16(0) + le16(1)},
        BadFile{"no lists", header(-1, 1) + magic()}, BadFile{"negative intMaxCards", header(0, -1)},
        BadFile{"list index above 100", header(101, 1)},
        BadFile{"more cards than intMaxCards", header(0, 1) + le32(1) + "L" + le16(2) + infoCard()},
        BadFile{"negative intLastCard", header(0, 1) + le32(1) + "L" + le16(-1)},
        BadFile{"negative name count", header(0, 1) + le32(-5)},
        BadFile{"negative character count", header(0, 1) + le32(1) + "L" + le16(0) + le32(-1)},
        BadFile{"unknown text tag", header(0, 1) + le32(1) + "L" + le16(0) + le32(1) + le16(2) + le16(5)},
        BadFile{"negative marks count",
                header(0, 1) + le32(1) + "L" + le16(1) + infoCard() + infoCard() + le32(-1)},
        BadFile{"negative trailer count", header(0, 1) + le32(1) + "L" + le16(0) + infoCard() + le32(-4)}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
        // Test names may hold only letters, digits and underscores, so "first count 21" becomes
        // first_count_21. The cast below is needed because isalnum must not be given a negative
        // char.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(QuizFile, ListsReadBeforeAFailureKeepTheirEntries)
{
    // The second list claims more cards than the header allows.
    const QByteArray bytes = header(1, 1) + le32(1) + "A" + le16(0) + infoCard() + le32(1) + "B" + le16(5);
    QuizDocument doc;
    const QuizReadResult r = parseQuizFile(bytes, doc);
    EXPECT_EQ(r.code, QuizRead::Invalid);
    // B is listed with its claimed 5 questions although the capacity is 1, so its entry has to be
    // made before that check ends the read.
    EXPECT_EQ(r.entries, QStringList({QStringLiteral("A (0 Questions)"), QStringLiteral("B (5 Questions)")}));
}

TEST(QuizFile, ReaderKeepsWhatForeignFilesHold)
{
    // Tags 0 and 1 (empty and null) carry no data; a short marks text and a
    // colour index the program never writes are kept as they are.
    const QByteArray bytes = header(0, 1) + le32(1) + "L" + le16(1) + infoCard() + le32(0) + le16(0) +
                             le16(9) + le32(0) + le16(1) + le16(-3) + le32(3) + "NYN" + magic();
    QuizDocument doc;
    const QuizReadResult r = parseQuizFile(bytes, doc);
    ASSERT_EQ(r.code, QuizRead::Ok);
    // A colour outside the range sets a flag but does not fail the read, so a caller has to look
    // at colourOutOfRange beside the code.
    EXPECT_TRUE(r.colourOutOfRange);
    const Card& c = doc.card(0, 1);
    EXPECT_TRUE(c.varQuestion.isEmpty());
    EXPECT_EQ(c.intColorA, 9);
    EXPECT_EQ(c.intColorB, -3);
    // The index is replaced for display alone: 9 is shown as 7 while the card keeps 9.
    EXPECT_EQ(displayColourIndex(c.intColorA), 7);
    EXPECT_EQ(c.strMistakes.bytes, QByteArray("NYN"));
    EXPECT_TRUE(c.strMistakes.bytes.mid(1, 1) == "Y");
    // mid() past the end gives an empty array, so a slot missing from short marks compares as
    // unmarked.
    EXPECT_FALSE(c.strMistakes.bytes.mid(40, 1) == "Y");
}

TEST(QuizFile, AcceptsMoreThanTheProgramMakesWithinWhatTheReaderAllows)
{
    QuizDocument doc;
    newQuizDocument(doc);
    // The bound is an index and is included, so a limit of 100 makes 101 lists.
    for (int i = 0; i <= kMaxListIndex; ++i)
        addQuizList(doc, QString::number(i));
    doc.intList = 0;
    for (int j = 0; j < 150; ++j)
        appendCard(doc);
    QByteArray out;
    ASSERT_EQ(formatQuizFile(doc, out), QuizWrite::Ok);
    QuizDocument back;
    ASSERT_EQ(parseQuizFile(out, back).code, QuizRead::Ok);
    EXPECT_EQ(back.lists.size(), 101u);
    EXPECT_EQ(back.list(0).intLastCard(), 150);
    EXPECT_EQ(back.intMaxCards, 150);
}

TEST(QuizFile, HugeCountsInASmallFileAllocateOnlyWhatIsThere)
{
    // A name claiming 2 GB and a text claiming 64 KB in a file of a few bytes.
    QuizDocument doc;
    // 0x7FFFFFFF is positive and passes as a count. The name then ends after the three bytes
    // present, and the file counts as cut short, not as invalid.
    QuizReadResult r = parseQuizFile(header(0, 1) + le32(0x7FFFFFFF) + "abc", doc);
    EXPECT_EQ(r.code, QuizRead::TrailerWrong);
    EXPECT_EQ(doc.list(0).strListName, QStringLiteral("abc"));
    // Many cards claimed past the end: cards exist, but every one is empty.
    r = parseQuizFile(header(0, 32767) + le32(1) + "L" + le16(32767), doc);
    EXPECT_EQ(r.code, QuizRead::TrailerWrong);
    // The last card index 32767 is the largest an int16_t holds and makes 32768 cards. The marks
    // are summed too, so cards past the end must not get the 50 default N either; those alone
    // would come to 1638400 bytes.
    qsizetype bytes = 0;
    for (const Card& c : doc.list(0).cards)
        bytes += c.varQuestion.size() + c.varAnswer.size() + c.strMistakes.bytes.size();
    EXPECT_EQ(bytes, 0);
}

TEST(QuizFile, MissingOrDirectoryPathCannotBeOpened)
{
    QTemporaryDir dir;
    QuizDocument doc;
    EXPECT_EQ(readQuizFile(dir.path(), doc).code, QuizRead::CannotOpen);
    EXPECT_EQ(readQuizFile(dir.filePath(QStringLiteral("none.cdk")), doc).code, QuizRead::CannotOpen);
}

TEST(QuizDocumentModel, AppendGrowsCapacityOneCardAtATimeAndKeepsCards)
{
    QuizDocument doc;
    newQuizDocument(doc);
    EXPECT_EQ(doc.intLastList(), -1);
    addQuizList(doc, QStringLiteral("A"));
    addQuizList(doc, QStringLiteral("B"));
    EXPECT_TRUE(doc.boolModified);
    doc.intList = 1;
    appendCard(doc);
    appendCard(doc);
    doc.card(1, 2).varAnswer = "kept";
    EXPECT_EQ(doc.intMaxCards, 2);
    // The capacity rises from 2 to 3 and not in larger steps; the text set just before must
    // survive the growth.
    appendCard(doc);
    EXPECT_EQ(doc.intMaxCards, 3);
    EXPECT_EQ(doc.card(1, 2).varAnswer, QByteArray("kept"));
    const Card& fresh = doc.card(1, 3);
    EXPECT_EQ(fresh.intColorA, 7);
    EXPECT_EQ(fresh.intColorB, 7);
    EXPECT_EQ(fresh.strMistakes.bytes, QByteArray(50, 'N'));
    // Appending to the other list below the capacity leaves it alone.
    doc.intList = 0;
    // List 0 goes from last card index 0 to 1, which is below the capacity of 3 that the lists
    // share.
    appendCard(doc);
    EXPECT_EQ(doc.intMaxCards, 3);
}

TEST(QuizDocumentModel, NewListHasOnlyItsInfoCard)
{
    QuizDocument doc;
    newQuizDocument(doc);
    EXPECT_TRUE(doc.boolFileOpen);
    EXPECT_TRUE(doc.boolNewFile);
    addQuizList(doc, QStringLiteral("Birds"));
    ASSERT_EQ(doc.list(0).cards.size(), 1u);
    const Card& info = doc.card(0, 0);
    EXPECT_EQ(info.varQuestion, QByteArray("Put info/instructions here."));
    EXPECT_EQ(info.varAnswer, QByteArray("Put author info here."));
    EXPECT_EQ(info.intColorA, 7);
    EXPECT_EQ(info.intColorB, 7);
    EXPECT_EQ(info.strMistakes.bytes, QByteArray(50, 'N'));
}

TEST(MistakeMarksModel, SettingOnShortMarksFillsToFiftyWithN)
{
    MistakeMarks m{QByteArray("Y")};
    // Slots 1 to 3 are filled with N, slot 4 becomes Y and the rest up to slot 49 become N. Slot 0
    // keeps its Y, here and when slot 4 is cleared again.
    m.set(4, true);
    EXPECT_EQ(m.bytes.size(), 50);
    EXPECT_EQ(m.bytes.left(6), QByteArray("YNNNYN"));
    m.set(4, false);
    EXPECT_FALSE(m.bytes.mid(4, 1) == "Y");
    EXPECT_TRUE(m.bytes.mid(0, 1) == "Y");
}

namespace {

// A document of a few megabytes whose sides differ in length and content
// from card to card, so that texts fall across every boundary of the
// reader's blocks.
QuizDocument variedDocument()
{
    QuizDocument doc;
    newQuizDocument(doc);
    for (int i = 0; i < 3; ++i) {
        addQuizList(doc, QStringLiteral("List %1").arg(i));
        doc.intList = int16_t(i);
        for (int j = 1; j <= 99; ++j) {
            appendCard(doc);
            Card& c = doc.card(i, j);
            // Gives lengths from 1 to 6000. Card 1 of list 0 has 104729 % 6000 + 1 = 2730 bytes.
            const int len = (i * 7919 + j * 104729) % 6000 + 1;
            c.varQuestion.resize(len);
            // The values stay within 1 to 255, and the start shifts with i and j, so neighbouring
            // questions differ in content as well as length.
            for (int k = 0; k < len; ++k)
                c.varQuestion[k] = char((k * 31 + j + i) % 255 + 1);
            c.varAnswer = "A" + QByteArray::number(i) + "/" + QByteArray::number(j) + QByteArray(j * 13, 'x');
            c.intColorA = int16_t(j % 8);
            c.intColorB = int16_t((j + i) % 8);
            c.strMistakes.set((i + j) % kStudentSlots, true);
        }
    }
    return doc;
}

// Returns an empty path on failure, which the callers check. The file is closed when f goes out of
// scope, before the caller reads it. QTemporaryDir deletes its folder on destruction, so dir must
// outlive any use of the path.
QString writeBytes(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("quiz.cdk"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

TEST(QuizFileFromDisk, ALargeFileReadsBackTheSameThroughEveryBlock)
{
    QuizDocument doc = variedDocument();
    QByteArray bytes;
    ASSERT_EQ(formatQuizFile(doc, bytes), QuizWrite::Ok);
    // Stops a change to variedDocument from quietly shrinking the file to a size where few texts
    // cross a block boundary.
    ASSERT_GT(bytes.size(), 1024 * 1024);
    QTemporaryDir dir;
    const QString path = writeBytes(dir, bytes);
    ASSERT_FALSE(path.isEmpty());

    QuizDocument back;
    ASSERT_EQ(readQuizFile(path, back).code, QuizRead::Ok);
    ASSERT_EQ(back.lists.size(), doc.lists.size());
    for (size_t i = 0; i < doc.lists.size(); ++i) {
        // The info card's marks are not stored.
        doc.lists[i].cards[0].strMistakes.bytes.clear();
        for (size_t j = 0; j < doc.lists[i].cards.size(); ++j)
            ASSERT_EQ(back.lists[i].cards[j], doc.lists[i].cards[j]) << "list " << i << " card " << j;
    }
    QByteArray again;
    ASSERT_EQ(formatQuizFile(back, again), QuizWrite::Ok);
    EXPECT_EQ(again, bytes);
}

// Texts read from a file are ended like any byte array, and each belongs to
// its own card: changing one changes no other, and one kept after its
// document is gone still holds its bytes.
TEST(QuizFileFromDisk, TextsReadAreEndedAndIndependentOfEachOther)
{
    QuizDocument doc = variedDocument();
    QByteArray bytes;
    ASSERT_EQ(formatQuizFile(doc, bytes), QuizWrite::Ok);
    QTemporaryDir dir;
    // Cut inside the last answer, so the last text ends where the data does.
    const QString path = writeBytes(dir, bytes.left(bytes.size() - 16 - 2 - 54 - 5));
    ASSERT_FALSE(path.isEmpty());

    // Held by pointer so that the document can be destroyed while copies of its texts live on.
    auto back = std::make_unique<QuizDocument>();
    // The cut removes 77 bytes from the end: the trailer of 16, the last card's marks of 4 + 50,
    // its answer colour of 2 and 5 bytes of the answer itself.
    ASSERT_EQ(readQuizFile(path, *back).code, QuizRead::TrailerWrong);
    for (const QuizList& l : back->lists) {
        for (const Card& c : l.cards) {
            for (const QByteArray* t : {&c.varQuestion, &c.varAnswer, &c.strMistakes.bytes}) {
                if (!t->isEmpty()) {
                    // This reads the byte just after the text. A text that merely pointed into a
                    // block of file data would show the next byte of the file there instead of a
                    // zero.
                    ASSERT_EQ(t->constData()[t->size()], '\0');
                }
            }
        }
    }

    // Qt shares text data between the copy and the original until one of them writes, so the
    // changes below must detach first for copy to keep its values.
    const QuizDocument copy = *back;
    const QByteArray neighbour = back->card(1, 6).varAnswer;
    Card& changed = back->card(1, 5);
    // The answer is overwritten in place and then grown, because either kind of change could reach
    // the data of card 6, which follows in the file.
    changed.varAnswer[0] = 'Z';
    changed.varAnswer.append("tail");
    changed.strMistakes.set(0, true);
    EXPECT_EQ(back->card(1, 6).varAnswer, neighbour);
    EXPECT_EQ(back->card(1, 6).strMistakes, doc.card(1, 6).strMistakes);
    EXPECT_EQ(copy.card(1, 5), doc.card(1, 5));
    EXPECT_EQ(back->card(1, 5).varAnswer, "Z" + doc.card(1, 5).varAnswer.mid(1) + "tail");

    // After the reset, kept and copy must hold their bytes by themselves; a text that borrowed the
    // document's memory would be left dangling.
    const QByteArray kept = back->card(2, 50).varQuestion;
    back.reset();
    EXPECT_EQ(kept, doc.card(2, 50).varQuestion);
    EXPECT_EQ(copy.card(2, 50).varQuestion, doc.card(2, 50).varQuestion);
}
