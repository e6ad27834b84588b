#include "SheetParse.h"

#include "CsvReader.h"
#include "SheetFormat.h"
#include "WorkbookCells.h"
#include "WorkbookXml.h"

namespace SheetParse {

using SheetReader::Format;
using SheetReader::Result;
using SheetReader::Status;

namespace {

// A CSV cell is cut where a workbook's is, past what any card side holds,
// so that a card makes the same of it: trimmed first, as a card side is,
// and ending in a letter once cut, so that it is still too long.
void boundCells(SheetRows& rows)
{
    const qsizetype limit = qsizetype(WorkbookCells::kMaxCellBytes);
    for (QStringList& row : rows)
        for (QString& cell : row)
            if (cell.size() > limit) {
                cell = cell.trimmed();
                if (cell.size() > limit) {
                    cell.truncate(limit);
                    cell[limit - 1] = u'x';
                }
            }
}

} // namespace

Result read(const QByteArray& bytes, const QString& fileName)
{
    Result r;
    r.format = SheetFormat::detect(bytes, fileName);
    switch (r.format) {
    case Format::Ods:
    case Format::Xlsx: {
        const bool ok =
            r.format == Format::Ods
                ? WorkbookXml::readOds(bytes.constData(), size_t(bytes.size()), &r.rows, &r.rowsNotKept)
                : WorkbookXml::readXlsx(bytes.constData(), size_t(bytes.size()), &r.rows, &r.rowsNotKept);
        r.status = ok ? Status::Ok : Status::Unreadable;
        if (!ok) {
            r.rows.clear();
            r.rowsNotKept = 0;
        }
        return r;
    }
    case Format::Csv:
    case Format::Tsv: {
        CsvReader::Bounds bounds;
        bounds.columns = WorkbookCells::kColumns;
        bounds.records = WorkbookCells::kMaxRows;
        bounds.recordsWithText = WorkbookCells::kMaxRowsWithText;
        bounds.notKept = &r.rowsNotKept;
        r.rows = CsvReader::read(bytes, r.format == Format::Tsv ? QChar(u'\t') : QChar(), bounds);
        boundCells(r.rows);
        r.status = Status::Ok;
        return r;
    }
    case Format::Unknown:
        break;
    }
    // A zip package that is not a workbook, or other binary data.
    r.status = bytes.startsWith("PK\x03\x04") ? Status::Unreadable : Status::NotASheet;
    return r;
}

} // namespace SheetParse
