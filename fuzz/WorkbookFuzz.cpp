// OpenDocument and Office Open XML workbooks come from anywhere: neither our
// ZIP reader nor liborcus's XML parser as we call it may crash, read past a
// part or keep more than a quiz can use. The first byte picks what the rest
// is: a whole package, or one part (an ODS content.xml, an XLSX sheet, its
// shared strings) put into a package here, so that the XML handlers see
// markup the mutations did not have to get through a deflate stream.
#include "SheetParse.h"
#include "WorkbookCells.h"
#include "ZipMaker.h"

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray odsWith(const QByteArray& content)
{
    return zipmaker::zip(
        {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content, true}});
}

const QByteArray kTypes =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Override "
    "PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/></Types>";
const QByteArray kWorkbook =
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet "
    "name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
const QByteArray kRels =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
    "Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
    "Target=\"sharedStrings.xml\"/></Relationships>";
const QByteArray kSheet =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row r=\"1\">"
    "<c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row><row r=\"2\"><c r=\"A2\" "
    "t=\"s\"><v>2</v></c><c r=\"B2\" t=\"s\"><v>3</v></c></row></sheetData></worksheet>";
const QByteArray kStrings =
    "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>a</t>"
    "</si><si><t>b</t></si></sst>";

QByteArray xlsxWith(const QByteArray& sheet, const QByteArray& strings)
{
    return zipmaker::zip({{"[Content_Types].xml", kTypes},
                          {"xl/workbook.xml", kWorkbook},
                          {"xl/_rels/workbook.xml.rels", kRels},
                          {"xl/worksheets/sheet1.xml", sheet, true},
                          {"xl/sharedStrings.xml", strings}});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QByteArray package;
    switch (data[0] & 3) {
    case 0:
        package = rest;
        break;
    case 1:
        package = odsWith(rest);
        break;
    case 2:
        package = xlsxWith(rest, kStrings);
        break;
    default:
        package = xlsxWith(kSheet, rest);
        break;
    }
    const SheetReader::Result r = SheetParse::read(package, QStringLiteral("sheet"));
    if (r.status != SheetReader::Status::Ok)
        return 0;
    long withText = 0;
    if (long(r.rows.size()) > WorkbookCells::kMaxRows || r.rowsNotKept > WorkbookCells::kMaxRows)
        std::abort();
    for (const QStringList& row : r.rows) {
        if (row.size() > WorkbookCells::kColumns)
            std::abort();
        withText += row.isEmpty() ? 0 : 1;
        for (const QString& cell : row)
            if (cell.size() > qsizetype(WorkbookCells::kMaxCellBytes))
                std::abort();
    }
    if (withText > WorkbookCells::kMaxRowsWithText)
        std::abort();
    return 0;
}
