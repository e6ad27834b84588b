// SPDX-License-Identifier: GPL-3.0-or-later
// Spreadsheet files as LibreOffice writes them, read into cards; files that
// cannot be read are told apart.
#include "SheetReader.h"
#include "CardImport.h"
#include "SheetImportCases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using SheetReader::Format;
using SheetReader::Status;

// CRAMDECK_TEST_DATA must be a string literal, because the compiler joins it to "/sheets/" inside
// QStringLiteral. The name is taken as Latin-1, which suits the plain ASCII file names used here.
QString fixture(const char* name)
{
    return QStringLiteral(CRAMDECK_TEST_DATA "/sheets/") + QString::fromLatin1(name);
}

// Reduces the cards to question and answer pairs in their order, so that one == against
// wordListCards() or unicodeCards() checks the count, the order and the text together.
std::vector<std::pair<QString, QString>> texts(const CardImport::Cards& cards)
{
    std::vector<std::pair<QString, QString>> out;
    for (const auto& c : cards.cards)
        out.emplace_back(c.question, c.answer);
    return out;
}

struct FileCase {
    const char* file;
    // What the reader must report. A tab-separated .txt file is expected as Csv, and the .tsv file
    // as Tsv.
    Format format;
    bool unicode; // the fixture with characters beyond Windows-1252
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FileCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const FileCase& c, std::ostream* os)
{
    *os << c.file;
}

class SheetFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(SheetFile, GivesOneCardPerRowWithoutHeadingAndEmptyRows)
{
    const FileCase& c = GetParam();
    const SheetReader::Result r = SheetReader::readFile(fixture(c.file));
    // Stops here on a failed read, so that a wrong status is not followed by misleading failures
    // about cards.
    ASSERT_EQ(r.status, Status::Ok);
    EXPECT_EQ(r.format, c.format);
    const CardImport::Cards cards = CardImport::cardsFromRows(r.rows);
    ASSERT_EQ(cards.status, CardImport::Status::Ok);
    // The word list starts with a heading row and the unicode fixtures do not, so the flag must be
    // the opposite of c.unicode. A heading wrongly taken from a unicode file would also lose its
    // first card in the comparison below.
    EXPECT_EQ(cards.headingSkipped, !c.unicode);
    EXPECT_EQ(texts(cards), c.unicode ? unicodeCards() : wordListCards());
}

INSTANTIATE_TEST_SUITE_P(LibreOfficeFiles, SheetFile,
                         ::testing::Values(FileCase{"words.ods", Format::Ods, false},
                                           FileCase{"words.xlsx", Format::Xlsx, false},
                                           FileCase{"words-comma-utf8.csv", Format::Csv, false},
                                           FileCase{"words-comma-utf8-bom.csv", Format::Csv, false},
                                           FileCase{"words-semicolon-utf8.csv", Format::Csv, false},
                                           FileCase{"words-tab-utf8.tsv", Format::Tsv, false},
                                           FileCase{"words-tab-utf16.txt", Format::Csv, false},
                                           FileCase{"words-comma-1252.csv", Format::Csv, false},
                                           FileCase{"unicode.ods", Format::Ods, true},
                                           FileCase{"unicode.xlsx", Format::Xlsx, true},
                                           FileCase{"unicode-comma-utf8.csv", Format::Csv, true},
                                           FileCase{"unicode-tab-utf16.txt", Format::Csv, true}),
                         [](const auto& info) {
                             // GoogleTest accepts letters, digits and underscores in a case name,
                             // and the names must differ. "words-comma-utf8.csv" becomes
                             // "words_comma_utf8_csv"; a new file whose name differs from another
                             // just in its punctuation would clash.
                             std::string s = info.param.file;
                             // The cast matters: isalnum is undefined for a negative char other
                             // than EOF.
                             for (char& ch : s)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return s;
                         });

// A file that cannot be opened gives an empty array, the same as an empty file, so a missing
// fixture is not reported here.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct BadCase {
    const char* name;
    QByteArray bytes;
    Status expected;
};

void PrintTo(const BadCase& c, std::ostream* os)
{
    *os << c.name;
}

class BadSheet : public ::testing::TestWithParam<BadCase> {};

// The bytes are passed under the name x.xlsx in each case, even those cut from the .ods file, so
// the different statuses come from the content and not from the name.
TEST_P(BadSheet, IsRefusedWithItsReason)
{
    const SheetReader::Result r = SheetReader::readBytes(GetParam().bytes, QStringLiteral("x.xlsx"));
    EXPECT_EQ(r.status, GetParam().expected);
    EXPECT_TRUE(r.rows.empty());
}

// These values are built while GoogleTest starts up, before the first test runs. A ZIP file keeps
// its directory at the end, so the cut workbooks still begin like a package but have lost the part
// that lists their contents. The byte strings with zeros in them carry an explicit length (8 and
// 16), since a plain C string would end at the first zero.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSheet,
    ::testing::Values(
        BadCase{"xlsx_cut_in_half", fileBytes(fixture("words.xlsx")).left(2500), Status::Unreadable},
        BadCase{"ods_cut_in_half", fileBytes(fixture("words.ods")).left(6000), Status::Unreadable},
        BadCase{"zip_of_something_else", QByteArray("PK\x03\x04\x14\0\0\0", 8) + QByteArray(64, 'x'),
                Status::Unreadable},
        BadCase{"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), Status::NotASheet}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetFileMissing, CannotOpen)
{
    EXPECT_EQ(SheetReader::readFile(QStringLiteral("/nonexistent/words.csv")).status, Status::CannotOpen);
    // A folder exists but is no file to read, and it must give the same status as a missing path.
    QTemporaryDir dir;
    EXPECT_EQ(SheetReader::readFile(dir.path()).status, Status::CannotOpen);
}

TEST(SheetFileFirstSheet, OnlyTheFirstSheetIsRead)
{
    // A workbook with a second sheet: the second one's cells are not cards.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed; the checked-in fixtures cover the formats";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A flat OpenDocument spreadsheet with two sheets, converted by Calc.
    const QByteArray fods =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\" "
        "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\"><office:body><office:spreadsheet>"
        "<table:table table:name=\"One\"><table:table-row><table:table-cell office:value-type=\"string\">"
        "<text:p>dog</text:p></table:table-cell><table:table-cell "
        "office:value-type=\"string\"><text:p>Hund</text:p>"
        "</table:table-cell></table:table-row></table:table>"
        "<table:table table:name=\"Two\"><table:table-row><table:table-cell office:value-type=\"string\">"
        "<text:p>cat</text:p></table:table-cell></table:table-row></table:table>"
        "</office:spreadsheet></office:body></office:document>";
    QFile src(dir.filePath(QStringLiteral("two.fods")));
    ASSERT_TRUE(src.open(QIODevice::WriteOnly));
    src.write(fods);
    // Closing writes out what QFile still buffers; soffice, a separate process, could otherwise
    // read an incomplete file.
    src.close();
    for (const char* target : {"ods", "xlsx"}) {
        QProcess p;
        // Brings the error output into readAll() below, so that the skip message can show why
        // nothing was converted.
        p.setProcessChannelMode(QProcess::MergedChannels);
        // LibreOffice keeps its user profile under HOME. With HOME in the temporary folder, the
        // conversion neither touches nor depends on the profile of whoever runs the tests.
        p.setProcessEnvironment([&] {
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            e.insert(QStringLiteral("HOME"), dir.path());
            return e;
        }());
        p.start(soffice,
                {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QString::fromLatin1(target),
                 QStringLiteral("--outdir"), dir.path(), src.fileName()});
        // Waits up to two minutes, as a first start has to build the new profile. The result is
        // also false if soffice could not be started.
        ASSERT_TRUE(p.waitForFinished(120000)) << "soffice did not finish";
        // soffice names its output after the source with the new extension, so two.fods becomes
        // two.ods and then two.xlsx.
        const QString converted = dir.filePath(QStringLiteral("two.") + QString::fromLatin1(target));
        // Writer alone cannot load a spreadsheet: soffice then writes nothing.
        if (!QFileInfo::exists(converted))
            GTEST_SKIP() << "LibreOffice Calc did not convert the workbook (scripts/deps.sh test installs "
                            "libreoffice-calc-nogui): "
                         << p.readAll().toStdString();
        const SheetReader::Result r = SheetReader::readFile(converted);
        ASSERT_EQ(r.status, Status::Ok) << target;
        const CardImport::Cards cards = CardImport::cardsFromRows(r.rows);
        // A row holding just a question also makes a card, as the last entry of the word list
        // shows. If the second sheet were read, "cat" would therefore make this 2.
        ASSERT_EQ(cards.cards.size(), 1u) << target;
        EXPECT_EQ(cards.cards[0].question, QStringLiteral("dog"));
        EXPECT_EQ(cards.cards[0].answer, QStringLiteral("Hund"));
    }
}

} // namespace
