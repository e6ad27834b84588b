// SPDX-License-Identifier: GPL-3.0-or-later
// Separated text as spreadsheet programs write it: encodings, separators and
// the quoting rules.
#include "CsvReader.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

using CsvReader::Encoding;

// These characters exist in Windows-1252 as well as in Unicode, so one text can serve for each
// encoding. In UTF-8 they take two or three bytes, so a wrong guess changes the text visibly.
const QString kSample = QString::fromUtf8("caf\u00e9 \u20ac \u201cx\u201d");

// The bytes are a QByteArray and not a C string because UTF-16 text holds zero bytes, which would
// end a C string early.
struct EncodingCase {
    const char* name;
    QByteArray bytes;
    Encoding expected;
    QString text;
};

void PrintTo(const EncodingCase& c, std::ostream* os)
{
    *os << c.name;
}

// QStringEncoder writes no byte order mark by default, so the mark is put in front by hand, in the
// same byte order as the text.
QByteArray utf16(const QString& s, bool little)
{
    QStringEncoder enc(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    return QByteArray(little ? "\xFF\xFE" : "\xFE\xFF") + QByteArray(enc.encode(s));
}

class Decode : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Decode, FindsTheEncodingAndTheText)
{
    // decode reports the encoding through the pointer and returns the text. Both are checked,
    // since plain ASCII gives the right text under more than one encoding.
    Encoding found{};
    EXPECT_EQ(CsvReader::decode(GetParam().bytes, &found), GetParam().text);
    EXPECT_EQ(found, GetParam().expected);
}

// The expected text never includes the byte order mark, which would otherwise stick to the first
// cell and keep a heading from being recognised. ASCII and empty input carry no hint and count as
// UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Encodings, Decode,
    ::testing::Values(EncodingCase{"utf8", kSample.toUtf8(), Encoding::Utf8, kSample},
                      EncodingCase{"utf8_bom", "\xEF\xBB\xBF" + kSample.toUtf8(), Encoding::Utf8Bom, kSample},
                      EncodingCase{"utf16le_bom", utf16(kSample, true), Encoding::Utf16LE, kSample},
                      EncodingCase{"utf16be_bom", utf16(kSample, false), Encoding::Utf16BE, kSample},
                      // caf\xE9 \x80 \x93x\x94 is not UTF-8: Windows-1252 takes it.
                      EncodingCase{"windows1252", QByteArray("caf\xE9 \x80 \x93x\x94"), Encoding::Windows1252,
                                   QString::fromUtf8("caf\u00e9 \u20ac \u201cx\u201d")},
                      EncodingCase{"ascii", QByteArray("a,b"), Encoding::Utf8, QStringLiteral("a,b")},
                      EncodingCase{"empty", QByteArray(), Encoding::Utf8, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

struct DelimiterCase {
    const char* name;
    const char* text;
    char16_t expected;
};

void PrintTo(const DelimiterCase& c, std::ostream* os)
{
    *os << c.name;
}

class Delimiter : public ::testing::TestWithParam<DelimiterCase> {};

TEST_P(Delimiter, IsDetected)
{
    EXPECT_EQ(CsvReader::detectDelimiter(QString::fromUtf8(GetParam().text)), QChar(GetParam().expected));
}

// In the semicolon file with commas, the comma is in one row of three and the semicolon in each.
// In "steady_count" both are in every row, but semicolons number 1, 1, 1 and commas 2, 1, 3.
// Separators inside quotes don't count, even across a line break, and text with no separator falls
// back to the comma.
INSTANTIATE_TEST_SUITE_P(
    Texts, Delimiter,
    ::testing::Values(DelimiterCase{"comma", "a,b\nc,d\n", u','},
                      DelimiterCase{"semicolon", "a;b\nc;d\n", u';'},
                      DelimiterCase{"tab", "a\tb\nc\td\n", u'\t'},
                      // Commas inside the text of a semicolon file, unquoted as Calc
                      // writes them, are in fewer rows than the separator.
                      DelimiterCase{"semicolon_with_commas",
                                    "Paris, France;capital\nRome;Italy\nBerlin;Germany\n", u';'},
                      DelimiterCase{"comma_with_quoted_semicolons", "\"a;b\",c\n\"d;e\",f\n", u','},
                      // In every row both appear: the one with a steady count wins.
                      DelimiterCase{"steady_count", "a;b,c,d\ne;f,g\nh;i,j,k,l\n", u';'},
                      DelimiterCase{"single_column", "one\ntwo\n", u','},
                      DelimiterCase{"quoted_line_break", "\"a\nb;c;d\",e\nf,g\n", u','}),
    [](const auto& info) { return std::string(info.param.name); });

// An inner {} in rows stands for a record without text, which the parser gives as a row with no
// fields.
struct ParseCase {
    const char* name;
    const char* text;
    std::vector<std::vector<const char*>> rows;
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class Parse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parse, GivesTheRecordsAndFields)
{
    // The separator is fixed to the comma, so a failure here is about quoting or records and not
    // about detection.
    const SheetRows rows = CsvReader::parse(QString::fromUtf8(GetParam().text), QChar(u','));
    SheetRows expected;
    for (const auto& r : GetParam().rows) {
        QStringList fields;
        for (const char* f : r)
            fields.append(QString::fromUtf8(f));
        expected.push_back(fields);
    }
    EXPECT_EQ(rows, expected);
}

// Empty cells are cut at the end of a row but kept at its start, so "a,," is one field and ",b" is
// two. In the same way, empty records stay between rows with text, which keeps row numbers true to
// the sheet, and go at the end. A quote opens a quoted field only as its first character, so 5"
// disk stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Records, Parse,
    ::testing::Values(
        ParseCase{"plain", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        ParseCase{"crlf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        ParseCase{"cr_alone", "a,b\rc,d\r", {{"a", "b"}, {"c", "d"}}},
        ParseCase{"quoted_separator", "\"a,b\",c\n", {{"a,b", "c"}}},
        ParseCase{"doubled_quote", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}},
        ParseCase{"line_break_in_quotes", "\"one\r\ntwo\",x\r\ny,z\r\n", {{"one\r\ntwo", "x"}, {"y", "z"}}},
        ParseCase{"empty_quoted", "\"\",x\n", {{"", "x"}}},
        ParseCase{"quote_inside_unquoted", "5\" disk,x\n", {{"5\" disk", "x"}}},
        ParseCase{"empty_row", "a,b\n,\n\nc,d\n", {{"a", "b"}, {}, {}, {"c", "d"}}},
        ParseCase{"trailing_empty_cells", "a,,\n", {{"a"}}},
        ParseCase{"leading_empty_cell", ",b\n", {{"", "b"}}},
        ParseCase{"unterminated_quote", "\"a,b\nc", {{"a,b\nc"}}},
        ParseCase{"text_after_closing_quote", "\"a\"b,c\n", {{"ab", "c"}}},
        // Nothing after the last record with text: a sheet's used range.
        ParseCase{"trailing_empty_records", "a,b\n\n,\n\r\n\n", {{"a", "b"}}},
        ParseCase{"only_empty_records", "\n\n,,\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvParse, KeepsOnlyTheColumnsAndRecordsItIsBoundTo)
{
    // The two limits work on different things: columns cuts each row short, while recordsWithText
    // ends the result after the second row that has text. The empty row between them is kept and
    // does not use up the limit.
    CsvReader::Bounds bounds;
    bounds.columns = 2;
    bounds.recordsWithText = 2;
    long notKept = 0;
    bounds.notKept = &notKept;
    // Fields past the second are read over as they are written: a quote
    // inside one is text, a quoted one may hold separators and line breaks.
    const SheetRows rows = CsvReader::parse(QStringLiteral("a,b,5\" disk,x\n"
                                                           "\n"
                                                           "c,d,\"e,\nf\",g\n"
                                                           "h,i\n"
                                                           ",\n"
                                                           "j\n"),
                                            QChar(u','), bounds);
    EXPECT_EQ(rows, (SheetRows{{QStringLiteral("a"), QStringLiteral("b")},
                               {},
                               {QStringLiteral("c"), QStringLiteral("d")}}));
    // "h,i" and "j" are the two records counted. The "," between them has no text and is passed
    // over, and the fields cut from kept rows are not counted either.
    EXPECT_EQ(notKept, 2);

    CsvReader::Bounds few;
    // Unlike recordsWithText, this limit counts empty records too: two empty ones and "a" make
    // three, so "b" is the record not kept.
    few.records = 3;
    few.notKept = &notKept;
    // Both bounds point to the same counter, so it goes back to zero to keep the first parse out
    // of the second check.
    notKept = 0;
    EXPECT_EQ(CsvReader::parse(QStringLiteral("\n\na\nb\n"), QChar(u','), few),
              (SheetRows{{}, {}, {QStringLiteral("a")}}));
    EXPECT_EQ(notKept, 1);
}

TEST(CsvRead, TabSeparatedUtf16AsExcelsUnicodeText)
{
    const QString text =
        QString::fromUtf8("\u0395\u03bb\u03bb\u03ac\u03b4\u03b1\t\u0391\u03b8\u03ae\u03bd\u03b1\r\n"
                          "\"two\r\nlines\"\tx\r\n");
    // read does the whole job from bytes to rows: it finds the encoding by the byte order mark,
    // then the tab as the separator, then the records.
    const SheetRows rows = CsvReader::read(utf16(text, true));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (QStringList{QString::fromUtf8("\u0395\u03bb\u03bb\u03ac\u03b4\u03b1"),
                                    QString::fromUtf8("\u0391\u03b8\u03ae\u03bd\u03b1")}));
    // A line break inside quotes is handed on just as it was written, CRLF included. Turning it
    // into "\n" is left to the step that makes card text from cells.
    EXPECT_EQ(rows[1], (QStringList{QStringLiteral("two\r\nlines"), QStringLiteral("x")}));
}

} // namespace
