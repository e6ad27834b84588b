// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook reader reads the first sheet straight from the package; the
// former reader through liborcus's import filters is the reference it must
// agree with, cell for cell, on every workbook the tests and benchmarks hold
// and on packages made here for the markup LibreOffice's files rarely show.
#include "SheetFormat.h"
#include "SheetRows.h"
#include "WorkbookFilters.h"
#include "WorkbookXml.h"
#include "ZipMaker.h"
#include "ZipPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// detect() gives kWorkbookNone for bytes that are neither ODS nor XLSX. That value must not reach
// readFirstSheet() below, which takes every kind other than kWorkbookOds for XLSX.
constexpr int kWorkbookNone = 0;
constexpr int kWorkbookOds = 1;
constexpr int kWorkbookXlsx = 2;

// Keeps a refusal apart from a sheet without rows: nullopt means the reader returned false, an
// empty SheetRows means it succeeded and found nothing. The damaged and cut packages expect the
// first, ods_without_content and xlsx_without_workbook the second.
std::optional<SheetRows> readFirstSheet(const QByteArray& bytes, int kind)
{
    SheetRows rows;
    const bool ok = kind == kWorkbookOds
                        ? WorkbookXml::readOds(bytes.constData(), size_t(bytes.size()), &rows)
                        : WorkbookXml::readXlsx(bytes.constData(), size_t(bytes.size()), &rows);
    // Rows the reader may have filled in before it failed are dropped, so no test can compare half
    // a sheet.
    if (!ok)
        return std::nullopt;
    return rows;
}

// Takes only the bytes, so a fixture's path and extension play no part in which reader it is given
// to.
int detect(const QByteArray& bytes)
{
    switch (SheetFormat::detect(bytes, QString())) {
    case SheetReader::Format::Ods:
        return kWorkbookOds;
    case SheetReader::Format::Xlsx:
        return kWorkbookXlsx;
    default:
        return kWorkbookNone;
    }
}

// A file that cannot be opened gives the same empty array as a file of no bytes; WorkbookFile
// asserts that the result is not empty, which catches both.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The rows with cells, by number, and how many rows there are in all.
std::string show(const SheetRows& rows)
{
    // The loop passes over rows without cells, so the count is the only trace of those at the end.
    // Without it, results that differ just in trailing empty rows would give the same text.
    std::string s = std::to_string(rows.size()) + " rows\n";
    for (size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].isEmpty())
            continue;
        // Rows are numbered from 1, and the brackets make an empty cell visible. The rows {"a"},
        // {}, {"", "b"} come out as "3 rows", "1: [a]" and "3: [] [b]".
        s += std::to_string(r + 1) + ":";
        for (const QString& c : rows[r])
            s += " [" + c.toStdString() + "]";
        s += "\n";
    }
    return s;
}

// ---- packages made here: a ZIP archive of stored (uncompressed) entries ----

QByteArray zip(const std::vector<std::pair<QByteArray, QByteArray>>& entries)
{
    // Only name and data are filled in, so deflate stays false and declaredSize empty: the headers
    // then give the true size. The order of the entries is kept.
    std::vector<zipmaker::Entry> made;
    for (const auto& [name, data] : entries)
        made.push_back({name, data});
    return zipmaker::zip(made);
}

// Declares the prefixes that cell(), row(), table() and the text markup of the cases use, and
// leaves three elements open. kOdsTail closes them in reverse order, so the two must be changed
// together. CutPart uses the head alone to get a part that simply stops.
const QByteArray kOdsHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" office:version=\"1.2\">"
    "<office:body><office:spreadsheet>";
const QByteArray kOdsTail = "</office:spreadsheet></office:body></office:document-content>";

// A case can pass its own head and tail to bind other prefixes to the same namespaces. Its tables
// must then be written out by hand, since cell(), row() and table() use fixed prefixes. The
// mimetype entry comes first and uncompressed, as is the rule for OpenDocument packages.
QByteArray ods(const QByteArray& tables, const QByteArray& head = kOdsHead, const QByteArray& tail = kOdsTail)
{
    return zip(
        {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
         {"META-INF/manifest.xml",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?><manifest:manifest "
          "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">"
          "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
          "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
          "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
          "</manifest:manifest>"},
         {"content.xml", head + tables + tail}});
}

// A given attrs replaces the default instead of adding to it, so a caller that wants a repeated or
// spanned text cell must write office:value-type again.
QByteArray cell(const QByteArray& inner, const QByteArray& attrs = "office:value-type=\"string\"")
{
    return "<table:table-cell " + attrs + ">" + inner + "</table:table-cell>";
}

QByteArray row(const QByteArray& cells, const QByteArray& attrs = "")
{
    return "<table:table-row" + (attrs.isEmpty() ? QByteArray() : " " + attrs) + ">" + cells +
           "</table:table-row>";
}

// Declares three columns whatever the rows hold. The expected rows still end at column B: "a"
// repeated three times gives two cells, and the text of a third cell is left out.
QByteArray table(const QByteArray& rows)
{
    return "<table:table table:name=\"S\"><table:table-column table:number-columns-repeated=\"3\"/>" + rows +
           "</table:table>";
}

const QByteArray kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Serves twice in xlsx(): as the namespace of the r:id attributes in the workbook part, and as the
// stem of the relationship types, with "/worksheet" or "/sharedStrings" added.
const QByteArray kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// A workbook whose first sheet is the given sheetData content, with the
// given shared strings; a second sheet holds a cell that must not be read.
// With wholePart, sheetData is the whole sheet part as it is to be stored.
QByteArray xlsx(const QByteArray& sheetData, const QByteArray& sharedStrings = QByteArray(),
                const QByteArray& sheetTarget = "worksheets/sheet1.xml", const QByteArray& prefix = "",
                bool wholePart = false)
{
    // With prefix "x", p is "x:" and decl binds xmlns:x, so the tags come out as x:workbook and
    // x:worksheet; without a prefix the same namespace is the default one. sheetData is inserted
    // as it is, so its own tags must carry the prefix.
    const QByteArray p = prefix.isEmpty() ? QByteArray() : prefix + ":";
    const QByteArray decl =
        prefix.isEmpty() ? "xmlns=\"" + kMainNs + "\"" : "xmlns:" + prefix + "=\"" + kMainNs + "\"";
    // The first sheet has to be found by following the links. The workbook names it by rId7, while
    // the relationships list rId8, the other sheet, first: a reader that took the first
    // relationship would return "second sheet". One that assumed worksheets/sheet1.xml would find
    // nothing when sheetTarget is sheets/first.xml.
    std::vector<std::pair<QByteArray, QByteArray>> entries{
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
         "<Override PartName=\"/xl/" +
             sheetTarget +
             "\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
             "<Override PartName=\"/xl/worksheets/other.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
             "<Override PartName=\"/xl/sharedStrings.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
             "</Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + p + "workbook " + decl + " xmlns:r=\"" + kRelNs +
             "\"><" + p + "sheets><" + p + "sheet name=\"One\" sheetId=\"1\" r:id=\"rId7\"/><" + p +
             "sheet name=\"Two\" sheetId=\"2\" r:id=\"rId8\"/></" + p + "sheets></" + p + "workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId8\" Type=\"" +
             kRelNs +
             "/worksheet\" Target=\"worksheets/other.xml\"/>"
             "<Relationship Id=\"rId7\" Type=\"" +
             kRelNs + "/worksheet\" Target=\"" + sheetTarget +
             "\"/>"
             "<Relationship Id=\"rId9\" Type=\"" +
             kRelNs +
             "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
             "</Relationships>"},
        {"xl/" + sheetTarget, wholePart ? sheetData
                                        : "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + p + "worksheet " +
                                              decl + "><" + p + "sheetData>" + sheetData + "</" + p +
                                              "sheetData></" + p + "worksheet>"},
        {"xl/worksheets/other.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"" + kMainNs +
             "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>second sheet</t></is></c></row>"
             "</sheetData></worksheet>"},
    };
    // Null, not empty, leaves the part out: an empty literal would still write a table without
    // strings. The content types and relationships name the part in either case, so a package made
    // without shared strings has a link that leads nowhere and must be read all the same.
    if (!sharedStrings.isNull())
        entries.push_back({"xl/sharedStrings.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"" +
                                                       kMainNs + "\">" + sharedStrings + "</sst>"});
    return zip(entries);
}

struct MadeCase {
    // Becomes the last part of the test's name, so it must be unique in its list and hold only
    // letters, digits and underscores.
    const char* name;
    int kind;
    QByteArray bytes;
    // Rows count from the top of the sheet. An empty list stands for a row without cells that lies
    // above a filled one; empty rows at the end are expected to be left off.
    SheetRows expected;
    // What the import filters got wrong, where they did; empty when they
    // give the expected rows too.
    const char* filtersMiss = "";
};

// GoogleTest finds this by the argument's type and names the case in its messages; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const MadeCase& c, std::ostream* os)
{
    *os << c.name;
}

// The texts are decoded as UTF-8, which the Japanese strings written as byte escapes need.
QStringList cells(std::initializer_list<const char*> texts)
{
    QStringList l;
    for (const char* t : texts)
        l.append(QString::fromUtf8(t));
    return l;
}

// Positions come from the r attributes where they are given and are counted on where not. In
// xlsx_rows_and_cells_without_names the first row is 1, r="4" leaves rows 2 and 3 empty, and the
// nameless row after it becomes 5. In xlsx_columns_past_z, AA1 and BA1 must not land in column A
// or B, and row 2, with cells only in AB and XFD, is expected to give no row at all.
const std::vector<MadeCase>& madeCases()
{
    // In the first case two repeated rows, three empty ones and "last" fill rows 1 to 6; the
    // 1048570 empty rows after them bring the sheet to 1048576 and must add nothing. In the values
    // case the stored value counts, not the text shown: 1.5 for "1,5", 2024-03-05 for "5 Mar". A
    // covered cell takes up a column, so "third" lies in C and is not expected. In the shared
    // string case the indexes 2 and -1 lie outside a table of two, so their cells are left out.
    static const std::vector<MadeCase> cases = {
        {"ods_repeated_rows_and_cells",
         kWorkbookOds,
         ods(table(row(cell("<text:p>a</text:p>",
                            "office:value-type=\"string\" table:number-columns-repeated=\"3\""),
                       "table:number-rows-repeated=\"2\"") +
                   row("<table:table-cell table:number-columns-repeated=\"1024\"/>",
                       "table:number-rows-repeated=\"3\"") +
                   row(cell("<text:p>last</text:p>")) +
                   row("<table:table-cell table:number-columns-repeated=\"1024\"/>",
                       "table:number-rows-repeated=\"1048570\""))),
         {cells({"a", "a"}), cells({"a", "a"}), {}, {}, {}, cells({"last"})},
         "a repeated row with text given once"},
        {"ods_paragraph_markup",
         kWorkbookOds,
         ods(table(
             row(cell("<text:p>one<text:s text:c=\"3\"/>two<text:s/>x<text:tab/>y</text:p>"
                      "<text:p><text:span>bold</text:span> and <text:a xlink:href=\"http://x\">link</text:a>"
                      "<text:line-break/>end</text:p>") +
                 cell("<text:p>&amp;&lt;&#x41;&#66;&gt;</text:p>")))),
         {cells({"one   two x\ty\nbold and link\nend", "&<AB>"})},
         "spaces, tabs and line breaks left out"},
        {"ods_values_and_covered_cells",
         kWorkbookOds,
         ods(table(row(cell("<text:p>1,5</text:p>", "office:value-type=\"float\" office:value=\"1.5\"") +
                       cell("<text:p>x</text:p>", "office:value-type=\"percentage\" office:value=\"0.25\"")) +
                   row(cell("<text:p>TRUE</text:p>",
                            "office:value-type=\"boolean\" office:boolean-value=\"true\"") +
                       cell("<text:p>5 Mar</text:p>",
                            "office:value-type=\"date\" office:date-value=\"2024-03-05\"")) +
                   row(cell("<text:p>q</text:p>",
                            "office:value-type=\"string\" table:number-columns-spanned=\"2\"") +
                       "<table:covered-table-cell/>" + cell("<text:p>third</text:p>")) +
                   row("<table:covered-table-cell/>" + cell("<text:p>b</text:p>")))),
         {cells({"1.5", "0.25"}), cells({"TRUE", "2024-03-05"}), cells({"q"}), cells({"", "b"})},
         "percentages and truth values empty; covered cells taking no column"},
        {"ods_first_table_only_and_groups",
         kWorkbookOds,
         ods("<table:table table:name=\"A\"><table:table-header-rows>" + row(cell("<text:p>head</text:p>")) +
             "</table:table-header-rows><table:table-row-group>" + row(cell("<text:p>in group</text:p>")) +
             "</table:table-row-group></table:table>" + table(row(cell("<text:p>second</text:p>")))),
         {cells({"head"}), cells({"in group"})}},
        {"ods_other_prefixes",
         kWorkbookOds,
         ods("<t:table t:name=\"S\"><t:table-row><t:table-cell o:value-type=\"string\"><x:p>dog</x:p>"
             "</t:table-cell><t:table-cell o:value-type=\"string\"><x:p>Hund</x:p></t:table-cell>"
             "</t:table-row></t:table>",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
             "<o:document-content xmlns:o=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
             "xmlns:t=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
             "xmlns:x=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" o:version=\"1.2\">"
             "<o:body><o:spreadsheet>",
             "</o:spreadsheet></o:body></o:document-content>"),
         {cells({"dog", "Hund"})}},
        {"xlsx_cell_types",
         kWorkbookXlsx,
         xlsx("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c><c r=\"B1\" "
              "t=\"inlineStr\"><is><t>in&#x41;line</t>"
              "</is></c><c r=\"C1\" t=\"s\"><v>0</v></c></row>"
              "<row r=\"2\"><c r=\"A2\"><v>42</v></c><c r=\"B2\" t=\"n\"><v>0.1</v></c></row>"
              "<row r=\"3\"><c r=\"A3\" t=\"b\"><v>1</v></c><c r=\"B3\" t=\"b\"><v>0</v></c></row>"
              "<row r=\"4\"><c r=\"A4\" t=\"str\"><f>A1&amp;\"x\"</f><v>text result</v></c>"
              "<c r=\"B4\"><f>1+1</f><v>2</v></c></row>",
              "<si><t>zero</t></si><si><t xml:space=\"preserve\">one &amp; </t></si>"),
         {cells({"one & ", "inAline"}), cells({"42", "0.1"}), cells({"TRUE", "FALSE"}),
          cells({"text result", "2"})},
         "inline strings empty"},
        {"xlsx_rich_text_and_phonetics",
         kWorkbookXlsx,
         xlsx("<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c><c r=\"B2\" t=\"s\"><v>1</v></c></row>",
              "<si><r><rPr><b/></rPr><t>bold</t></r><r><t xml:space=\"preserve\"> plain</t></r></si>"
              "<si><t>\xe6\x97\xa5\xe6\x9c\xac</t><rPh sb=\"0\" "
              "eb=\"2\"><t>\xe3\x81\xab\xe3\x81\xbb\xe3\x82\x93</t>"
              "</rPh></si>"),
         {{}, cells({"bold plain", "\xe6\x97\xa5\xe6\x9c\xac"})},
         "the phonetic reading given for the text"},
        {"xlsx_rows_and_cells_without_names",
         kWorkbookXlsx,
         xlsx("<row><c t=\"inlineStr\"><is><t>a</t></is></c><c t=\"inlineStr\"><is><t>b</t></is></c>"
              "<c t=\"inlineStr\"><is><t>c</t></is></c></row>"
              "<row r=\"4\"><c r=\"B4\" t=\"inlineStr\"><is><t>only b</t></is></c></row>"
              "<row><c t=\"inlineStr\"><is><t>next</t></is></c></row>"),
         {cells({"a", "b"}), {}, {}, cells({"", "only b"}), cells({"next"})},
         "cells without a name dropped"},
        {"xlsx_sheet_elsewhere_with_prefix",
         kWorkbookXlsx,
         xlsx("<x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\"><x:is><x:t>dog</x:t></x:is></x:c>"
              "<x:c r=\"B1\" t=\"inlineStr\"><x:is><x:t>Hund</x:t></x:is></x:c></x:row>",
              QByteArray(), "sheets/first.xml", "x"),
         {cells({"dog", "Hund"})},
         "elements with a prefix not read"},
        {"xlsx_columns_past_z",
         kWorkbookXlsx,
         xlsx("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a</t></is></c>"
              "<c r=\"B1\" t=\"inlineStr\"><is><t>b</t></is></c>"
              "<c r=\"AA1\" t=\"inlineStr\"><is><t>aa</t></is></c>"
              "<c r=\"BA1\" t=\"inlineStr\"><is><t>ba</t></is></c>"
              "<c r=\"AAB1\" t=\"inlineStr\"><is><t>aab</t></is></c></row>"
              "<row r=\"2\"><c r=\"AB2\" t=\"inlineStr\"><is><t>ab</t></is></c>"
              "<c r=\"XFD2\" t=\"inlineStr\"><is><t>last</t></is></c></row>"),
         {cells({"a", "b"})},
         "inline strings empty"},
        // Two strings fill their table to its capacity: an index one past
        // the end reads what follows it.
        {"xlsx_shared_string_past_the_end",
         kWorkbookXlsx,
         xlsx("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>2</v></c></row>"
              "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>1</v></c><c r=\"B2\" t=\"s\"><v>-1</v></c></row>",
              "<si><t>zero</t></si><si><t>one</t></si>"),
         {cells({"zero"}), cells({"one"})}},
        {"ods_without_content",
         kWorkbookOds,
         zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}}),
         {}},
        {"xlsx_without_workbook", kWorkbookXlsx, zip({{"[Content_Types].xml", "<Types/>"}}), {}},
    };
    // The last two packages lack the part that leads to a sheet. Both readers are expected to
    // succeed with no rows there, unlike with the damaged packages further down.
    return cases;
}

class MadeWorkbook : public ::testing::TestWithParam<MadeCase> {};

// Holds each package against the rows written by hand and then, unless filtersMiss gives a reason
// not to, against the import filters.
TEST_P(MadeWorkbook, GivesTheCellsAsTheImportFiltersDo)
{
    const MadeCase& c = GetParam();
    const std::optional<SheetRows> rows = readFirstSheet(c.bytes, c.kind);
    // Must be a fatal check: when the reader has refused, there is nothing for *rows below to
    // refer to.
    ASSERT_TRUE(rows.has_value());
    // Comparing the texts instead of the rows makes a failure print both sheets with their row
    // numbers.
    EXPECT_EQ(show(*rows), show(c.expected));
    // Looks at the first character only. A case without a reason has the empty string and goes on
    // to the filters; with any text the test ends here, since the filters are known to give other
    // rows. The member must therefore never be null.
    if (*c.filtersMiss)
        return;
    SheetRows reference;
    ASSERT_TRUE(WorkbookFilters::readFirstSheet(c.bytes.constData(), size_t(c.bytes.size()),
                                                c.kind == kWorkbookOds, &reference));
    EXPECT_EQ(show(*rows), show(reference));
}

INSTANTIATE_TEST_SUITE_P(Packages, MadeWorkbook, ::testing::ValuesIn(madeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- every workbook the tests and the benchmarks hold ---------------------

struct FileCase {
    QString path;
};

void PrintTo(const FileCase& c, std::ostream* os)
{
    *os << c.path.toStdString();
}

// The directories are listed when the tests are registered, so a workbook put into either of them
// is tested without a change here. Sorting by name keeps the order steady within each directory. A
// directory that does not exist adds no files and raises no error.
std::vector<FileCase> workbookFiles()
{
    std::vector<FileCase> files;
    // CRAMDECK_TEST_DATA must expand to a string literal, since the compiler joins it to
    // "/sheets".
    for (const char* dir : {CRAMDECK_TEST_DATA "/sheets", CRAMDECK_BENCH_DATA})
        for (const QString& name :
             QDir(QString::fromLatin1(dir))
                 .entryList({QStringLiteral("*.ods"), QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name))
            files.push_back({QDir(QString::fromLatin1(dir)).filePath(name)});
    return files;
}

class WorkbookFile : public ::testing::TestWithParam<FileCase> {};

// No rows are written down for these files; what the filters give is the expected result. A
// fixture must therefore keep clear of what the made packages list under filtersMiss, such as
// nameless cells, or it fails here even when the reader is right.
TEST_P(WorkbookFile, GivesTheSameRowsAsTheImportFilters)
{
    const QByteArray bytes = fileBytes(GetParam().path);
    ASSERT_FALSE(bytes.isEmpty());
    const int kind = detect(bytes);
    ASSERT_NE(kind, kWorkbookNone);
    SheetRows reference;
    ASSERT_TRUE(WorkbookFilters::readFirstSheet(bytes.constData(), size_t(bytes.size()), kind == kWorkbookOds,
                                                &reference));
    // Two empty results would agree and prove nothing, so each fixture must have at least one row
    // by the filters' reading.
    ASSERT_FALSE(reference.empty());
    const std::optional<SheetRows> rows = readFirstSheet(bytes, kind);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(show(*rows), show(reference));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, WorkbookFile, ::testing::ValuesIn(workbookFiles()), [](const auto& info) {
    // The extension stays in the name, so words.ods and words.xlsx become words_ods and
    // words_xlsx. File names must still differ after the replacement, across both directories,
    // because GoogleTest does not accept two tests of the same name.
    std::string s = QFileInfo(info.param.path).fileName().toStdString();
    // isalnum() is defined for the values of unsigned char and EOF only; the cast keeps bytes
    // above 127 from arriving as negative numbers.
    for (char& ch : s)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return s;
});

// Damaged packages fail in both readers.
struct DamagedCase {
    const char* name;
    int kind;
    QByteArray bytes;
};

void PrintTo(const DamagedCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedWorkbook : public ::testing::TestWithParam<DamagedCase> {};

// Refusal is part of the agreement between the readers, too. Only the return values count here;
// what the filters may have left in reference is not looked at.
TEST_P(DamagedWorkbook, IsRefusedByBoth)
{
    const DamagedCase& c = GetParam();
    EXPECT_FALSE(readFirstSheet(c.bytes, c.kind).has_value());
    SheetRows reference;
    EXPECT_FALSE(WorkbookFilters::readFirstSheet(c.bytes.constData(), size_t(c.bytes.size()),
                                                 c.kind == kWorkbookOds, &reference));
}

// In the first package the row ends while its cell is still open, and in the second a c element is
// still open at the end of its row. The third begins with the signature of a ZIP entry but has no
// central directory behind it.
INSTANTIATE_TEST_SUITE_P(
    Packages, DamagedWorkbook,
    ::testing::Values(DamagedCase{"ods_unclosed_cell", kWorkbookOds,
                                  ods(table(row("<table:table-cell><text:p>a</text:p>")))},
                      DamagedCase{
                          "xlsx_bad_markup", kWorkbookXlsx,
                          xlsx("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></row>", "<si><t>a</t></si>")},
                      DamagedCase{"not_a_zip", kWorkbookXlsx, QByteArray("PK\x03\x04 and nothing more")}),
    [](const auto& info) { return std::string(info.param.name); });

// Parts cut inside markup: the parser meets the end of the part where it
// looks ahead for a closing character. Refused, and (under the sanitizers)
// nothing is read past the part.
class CutPart : public ::testing::TestWithParam<const char*> {};

// The parameter is the very end of the part in both formats, with no closing tag after it that the
// parser could still find.
TEST_P(CutPart, IsRefusedWithoutReadingPastIt)
{
    const QByteArray cut = kOdsHead + "<table:table table:name=\"S\"><table:table-row>" + GetParam();
    // Zipped directly, because ods() would put the tail behind the cut.
    const QByteArray odsBytes =
        zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", cut}});
    EXPECT_FALSE(readFirstSheet(odsBytes, kWorkbookOds).has_value());
    const QByteArray sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"" + kMainNs +
                             "\"><sheetData><row r=\"1\">" + GetParam();
    // The last argument, wholePart, stores the sheet as it is; otherwise xlsx() would add the
    // closing tags of sheetData and worksheet after the cut.
    EXPECT_FALSE(readFirstSheet(xlsx(sheet, QByteArray(), "worksheets/sheet1.xml", "", true), kWorkbookXlsx)
                     .has_value());
}

// The cuts fall in text, in an attribute value, after a prefix, in a comment, in character data,
// in a processing instruction, in a document type and in references; the last two come right after
// the characters that open a tag. With no function to name them, the tests are numbered from 0 in
// this order.
INSTANTIATE_TEST_SUITE_P(Markup, CutPart,
                         ::testing::Values("<table:table-cell office:value-type=\"string\"><text:p>ab",
                                           "<table:table-cell office:value-type=\"",
                                           "<table:table-cell office:", "<!-- a comment", "<![CDATA[x",
                                           "<?pi", "<!DOCTYPE x", "&amp", "&#x4", "<", "</"));

// Markup that once made the parser read on past the part (found by the
// workbook fuzzer): a reference without its ';' before a later ';', an
// attribute value or a tag left open, and a comment left open, on which it
// stopped the program on an assertion.
TEST(OpenMarkup, IsRefusedBeforeTheParserMeetsIt)
{
    // Unlike the cuts above, these pieces are followed by closing tags, as xlsx() and ods()
    // complete the part, so the parser may find a later character to run on to. In the first piece
    // "&e" has no ';' of its own, and the next one stands in the cell's text. In the piece made of
    // a comment opening and '>', the two dashes cannot serve both to open the comment and to close
    // it.
    for (const QByteArray& data :
         {QByteArray("<row r=\"1\" spans=\"tr&e\"><c r=\"A1\" t=\"inlineStr\"><is><t>;</t></is></c></row>"),
          QByteArray("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a &amp b;</t></is></c></row>"),
          QByteArray("<row r=\"1\"><!-- x"), QByteArray("<row r=\"1\"><c r=\"Be &amp;P</c></row>"),
          QByteArray("<row r=\"1\"><c r=\"B1\""), QByteArray("<?pi a=\"b?>"), QByteArray("<!-->"),
          QByteArray("<![CDATA[]]")}) {
        EXPECT_FALSE(readFirstSheet(xlsx(data), kWorkbookXlsx).has_value()) << data.toStdString();
        // Here the piece lies in a paragraph of an otherwise complete document, so the refusal can
        // only come from the piece itself.
        EXPECT_FALSE(
            readFirstSheet(ods(table(row(cell("<text:p>" + data + "</text:p>")))), kWorkbookOds).has_value())
            << data.toStdString();
    }
    // References, comments and character data that are closed are read.
    const QByteArray fine = "<row r=\"1\"><!-- & < --><c r=\"A1\" t=\"inlineStr\"><is><t>&#x41;&#66;&lt;"
                            "<![CDATA[&x]]></t></is></c></row>";
    // Guards against refusing too much. The '&' and '<' in the comment and the '&' in the
    // character data are plain characters there and open nothing. The references give A
    // (hexadecimal 41), B (decimal 66) and '<', and the character data adds "&x", so the cell
    // reads "AB<&x".
    const std::optional<SheetRows> rows = readFirstSheet(xlsx(fine), kWorkbookXlsx);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows, SheetRows{cells({"AB<&x"})});
}

// Each part is limited by what it inflates to, not by what it declares.
TEST(PackageParts, AreReadByTheirRealSizeUpToALimit)
{
    const QByteArray content =
        kOdsHead + table(row(cell("<text:p>dog</text:p>") + cell("<text:p>Hund</text:p>"))) + kOdsTail;
    // The true asks for deflate. declared goes into the headers as the uncompressed size; nullopt
    // leaves the real size there.
    auto package = [](const QByteArray& xml, std::optional<uint32_t> declared) {
        return zipmaker::zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                              {"content.xml", xml, true, declared}});
    };
    const SheetRows expected{cells({"dog", "Hund"})};
    // Deflated and declared right, declared too small, declared as 4 GB.
    for (const std::optional<uint32_t> declared :
         {std::optional<uint32_t>(), std::optional<uint32_t>(10), std::optional<uint32_t>(0xFFFFFFF0u)}) {
        // 10 is far below the real size and 0xFFFFFFF0 far above it. A reader that went by the
        // number would cut the sheet short or ask for almost 4 GB, so all three packages must give
        // the same two cells.
        const std::optional<SheetRows> rows = readFirstSheet(package(content, declared), kWorkbookOds);
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ(*rows, expected);
    }
    // A part that inflates past 64 MB, declared as 1 KB: a few hundred KB
    // of file that would otherwise be read whole.
    QByteArray bomb = kOdsHead + table(row(cell("<text:p>dog</text:p>")));
    // The spaces alone reach the limit, and head, table and tail take the part past it. They stand
    // between elements, where XML allows them, so size is the only ground for the refusal.
    bomb += QByteArray(qsizetype(ZipPackage::kMaxPartBytes), ' ');
    bomb += kOdsTail;
    const QByteArray bombFile = package(bomb, 1024);
    // Repeated spaces deflate to very little: the package must stay below 1 MiB (1 << 20) although
    // its part is longer than kMaxPartBytes.
    EXPECT_LT(bombFile.size(), 1 << 20);
    EXPECT_FALSE(readFirstSheet(bombFile, kWorkbookOds).has_value());
    // One just under the limit is read.
    QByteArray big = kOdsHead + table(row(cell("<text:p>dog</text:p>") + cell("<text:p>Hund</text:p>")));
    // The padding is what the limit leaves after the head, the table and the tail, so the finished
    // part is exactly kMaxPartBytes long. A part of that very size must still be read, again in
    // spite of a declared size of 1024.
    big += QByteArray(qsizetype(ZipPackage::kMaxPartBytes) - big.size() - kOdsTail.size(), ' ');
    big += kOdsTail;
    const std::optional<SheetRows> rows = readFirstSheet(package(big, 1024), kWorkbookOds);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows, expected);
}

} // namespace
