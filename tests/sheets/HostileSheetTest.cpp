// Files made to harm the reader, read as the programs read them: in the
// reader process. Each is either read within its bounds or "cannot be read";
// the test's own process, like the program's, goes on.
#include "CardImport.h"
#include "SheetReader.h"
#include "WorkbookCells.h"
#include "ZipMaker.h"
#include "ZipPackage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using SheetReader::Format;
using SheetReader::Status;

const QByteArray kOdsHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">"
    "<office:body><office:spreadsheet><table:table table:name=\"S\">";
const QByteArray kOdsTail = "</table:table></office:spreadsheet></office:body></office:document-content>";

QByteArray ods(const QByteArray& rows, bool deflate = true, std::optional<uint32_t> declared = {})
{
    return zipmaker::zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                          {"content.xml", kOdsHead + rows + kOdsTail, deflate, declared}});
}

QByteArray textCell(const QByteArray& inner, const QByteArray& attrs = "")
{
    return "<table:table-cell office:value-type=\"string\"" + attrs + "><text:p>" + inner +
           "</text:p></table:table-cell>";
}

TEST(HostileSheet, MarkupInACsvFileIsText)
{
    // Once handed to a library's format detection, which aborted on it.
    const std::pair<QByteArray, const char*> cases[] = {
        {"<![CDATA[x", "<![CDATA[x"},
        {"<![CDATA[x,y\n<?xml\n", "<![CDATA[x"},
        {"<?xml version=\"1.0\"?><a><b>", "<?xml version=\"1.0\"?><a><b>"},
    };
    for (const auto& [csv, first] : cases) {
        const SheetReader::Result r = SheetReader::readBytes(csv, QStringLiteral("words.csv"));
        ASSERT_EQ(r.status, Status::Ok) << csv.toStdString();
        EXPECT_EQ(r.format, Format::Csv);
        ASSERT_FALSE(r.rows.empty());
        EXPECT_EQ(r.rows[0].value(0), QString::fromLatin1(first));
    }
    // A ZIP signature with no package after it is a damaged spreadsheet.
    EXPECT_EQ(SheetReader::readBytes("PK\x03\x04,x\n", QStringLiteral("words.csv")).status,
              Status::Unreadable);
}

TEST(HostileSheet, EmptyLinesAreNotKeptPastTheLastRowWithText)
{
    // 30 MB of line breaks once took 3 GB: each empty row was stored.
    const SheetReader::Result blank =
        SheetReader::readBytes(QByteArray(30 << 20, '\n'), QStringLiteral("blank.csv"));
    ASSERT_EQ(blank.status, Status::Ok);
    EXPECT_TRUE(blank.rows.empty());
    EXPECT_EQ(CardImport::cardsFromRows(blank.rows).status, CardImport::Status::NoCards);

    // Empty rows before a row with text are kept (row numbers stay), those
    // after it are not; and past the largest sheet nothing is stored.
    QByteArray some = QByteArray(1000, '\n') + "dog,Hund\r\n" + QByteArray(200000, '\n');
    const SheetReader::Result r = SheetReader::readBytes(some, QStringLiteral("some.csv"));
    ASSERT_EQ(r.status, Status::Ok);
    ASSERT_EQ(r.rows.size(), 1001u);
    EXPECT_EQ(r.rows.back(), (QStringList{QStringLiteral("dog"), QStringLiteral("Hund")}));

    const QByteArray far = QByteArray(qsizetype(WorkbookCells::kMaxRows), '\n') + "cat,Katze\n";
    const SheetReader::Result past = SheetReader::readBytes(far, QStringLiteral("far.csv"));
    ASSERT_EQ(past.status, Status::Ok);
    EXPECT_TRUE(past.rows.empty());
    EXPECT_EQ(past.rowsNotKept, 1);
}

TEST(HostileSheet, ACsvKeepsTheFirstTwoColumnsAndTheRowsAQuizCanTake)
{
    // A row of a million fields, and more rows than a quiz takes.
    QByteArray csv = "a,b" + QByteArray(1000000, ',') + "c\n";
    for (int i = 0; i < 12000; ++i)
        csv += "q" + QByteArray::number(i) + ",x,y,z\n";
    const SheetReader::Result r = SheetReader::readBytes(csv, QStringLiteral("wide.csv"));
    ASSERT_EQ(r.status, Status::Ok);
    EXPECT_EQ(long(r.rows.size()), WorkbookCells::kMaxRowsWithText);
    EXPECT_EQ(r.rows[0], (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(r.rows[1], (QStringList{QStringLiteral("q0"), QStringLiteral("x")}));
    EXPECT_EQ(r.rowsNotKept, 12001 - WorkbookCells::kMaxRowsWithText);
}

TEST(HostileSheet, RepeatsDeclaringBillionsAreBoundedByWhatAQuizTakes)
{
    // 2 GiB of rows, columns and spaces declared in a few hundred bytes.
    const QByteArray rows = "<table:table-row table:number-rows-repeated=\"2147483647\">" +
                            textCell("x", " table:number-columns-repeated=\"2147483647\"") +
                            "</table:table-row>";
    const SheetReader::Result r = SheetReader::readBytes(ods(rows), QStringLiteral("r.ods"));
    ASSERT_EQ(r.status, Status::Ok);
    EXPECT_EQ(long(r.rows.size()), WorkbookCells::kMaxRowsWithText);
    EXPECT_EQ(r.rows.back(), (QStringList{QStringLiteral("x"), QStringLiteral("x")}));
    EXPECT_EQ(r.rowsNotKept, WorkbookCells::kMaxRows - WorkbookCells::kMaxRowsWithText);

    // 2,000 runs of spaces, each declaring 2 billion: 60 KB of markup.
    QByteArray spaces;
    for (int i = 0; i < 2000; ++i)
        spaces += "a<text:s text:c=\"2000000000\"/>";
    const QByteArray blanks = "<table:table-row>" + textCell("q") + textCell(spaces) + "</table:table-row>";
    const SheetReader::Result s = SheetReader::readBytes(ods(blanks), QStringLiteral("s.ods"));
    ASSERT_EQ(s.status, Status::Ok);
    ASSERT_EQ(s.rows.size(), 1u);
    ASSERT_EQ(s.rows[0].size(), 2);
    EXPECT_EQ(s.rows[0][1].size(), qsizetype(WorkbookCells::kMaxCellBytes));
    // Cut, the cell is still too long for a card, as it was whole.
    const CardImport::Cards cards = CardImport::cardsFromRows(s.rows);
    EXPECT_EQ(cards.status, CardImport::Status::TooLong);
    EXPECT_EQ(cards.tooLongRow, 1);
}

TEST(HostileSheet, APartInflatingPastItsLimitCannotBeRead)
{
    // 2 GiB of blanks in a 2 MB file once took 4 GB: here 65 MB in a few
    // hundred KB, declared as 1 KB.
    QByteArray rows = "<table:table-row>" + textCell("dog") + "</table:table-row>";
    rows += QByteArray(qsizetype(ZipPackage::kMaxPartBytes) + (1 << 20), ' ');
    const QByteArray bomb = ods(rows, true, 1024);
    ASSERT_LT(bomb.size(), 1 << 20);
    EXPECT_EQ(SheetReader::readBytes(bomb, QStringLiteral("bomb.ods")).status, Status::Unreadable);
}

TEST(HostileSheet, AnUnterminatedPartCannotBeRead)
{
    for (const QByteArray& end : {QByteArray("<table:table-row><table:table-cell office:value-type=\""),
                                  QByteArray("<table:table-row><!-- x"), QByteArray("<![CDATA[x")}) {
        const QByteArray bytes =
            zipmaker::zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                           {"content.xml", kOdsHead + end, true}});
        EXPECT_EQ(SheetReader::readBytes(bytes, QStringLiteral("cut.ods")).status, Status::Unreadable)
            << end.toStdString();
    }
}

struct FaultCase {
    const char* mode;
    Status status;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.mode;
}

class FaultyReader : public ::testing::TestWithParam<FaultCase> {
protected:
    void TearDown() override { SheetReader::setReaderForTests(QString()); }
};

TEST_P(FaultyReader, EndsAsAFileThatCannotBeRead)
{
    SheetReader::setReaderForTests(QStringLiteral(CRAMDECK_FAULTY_READER),
                                   {QString::fromLatin1(GetParam().mode)}, 2);
    // A workbook: only those go to the reader process.
    const QByteArray workbook = ods("<table:table-row>" + textCell("cat") + "</table:table-row>");
    const SheetReader::Result r = SheetReader::readBytes(workbook, QStringLiteral("words.ods"));
    EXPECT_EQ(r.status, GetParam().status);
    if (r.status == Status::Ok)
        EXPECT_EQ(r.rows, (SheetRows{{QStringLiteral("dog"), QStringLiteral("Hund")}}));
    else
        EXPECT_TRUE(r.rows.empty());
    // The same from a file on disk.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("words.ods"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(workbook);
    f.close();
    EXPECT_EQ(SheetReader::readFile(path).status, GetParam().status);
}

// Separated text meets no outside library: it is read in the program, and a
// reader process that would crash is never started for it.
TEST_F(FaultyReader, SeparatedTextIsReadWithoutTheReaderProcess)
{
    SheetReader::setReaderForTests(QStringLiteral(CRAMDECK_FAULTY_READER), {QStringLiteral("abort")}, 2);
    for (const auto& [name, text] : {std::pair{"words.csv", "cat,Katze\n"}, {"words.tsv", "cat\tKatze\n"}}) {
        SCOPED_TRACE(name);
        const SheetReader::Result r = SheetReader::readBytes(text, QString::fromLatin1(name));
        EXPECT_EQ(r.status, Status::Ok);
        EXPECT_EQ(r.rows, (SheetRows{{QStringLiteral("cat"), QStringLiteral("Katze")}}));
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        EXPECT_EQ(SheetReader::readFile(path).rows, r.rows);
    }
    EXPECT_EQ(SheetReader::readBytes(QByteArray("\x7F"
                                                "ELF\0\0",
                                                6),
                                     QStringLiteral("x.csv"))
                  .status,
              Status::NotASheet);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FaultyReader,
    ::testing::Values(FaultCase{"whole", Status::Ok}, FaultCase{"abort", Status::Unreadable},
                      FaultCase{"segv", Status::Unreadable}, FaultCase{"hang", Status::Unreadable},
                      FaultCase{"silent-hang", Status::Unreadable}, FaultCase{"exit1", Status::Unreadable},
                      FaultCase{"greedy", Status::Unreadable}, FaultCase{"truncated", Status::Unreadable},
                      FaultCase{"garbage", Status::Unreadable}),
    [](const auto& info) {
        std::string s = info.param.mode;
        for (char& ch : s)
            if (ch == '-')
                ch = '_';
        return s;
    });

TEST(SheetReaderProcess, AFolderOrAPipeIsNotOpened)
{
    QTemporaryDir dir;
    EXPECT_EQ(SheetReader::readFile(dir.path()).status, Status::CannotOpen);
    const QString fifo = dir.filePath(QStringLiteral("pipe.csv"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Waiting on a pipe with no writer would never end.
    EXPECT_EQ(SheetReader::readFile(fifo).status, Status::CannotOpen);
}

} // namespace
