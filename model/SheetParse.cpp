/*
 * Picks a reader by the detected format and always returns a Result, with failure told by its
 * status.
 */
#include "SheetParse.h"

#include "SheetFormat.h"
#include "WorkbookCells.h"
#include "WorkbookXml.h"

namespace SheetParse {

using SheetReader::Format;
using SheetReader::Result;
using SheetReader::Status;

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
        // Whatever a failed read put into r is dropped, so Unreadable comes without rows, while
        // the detected format stays.
        if (!ok) {
            r.rows.clear();
            r.rowsNotKept = 0;
        }
        return r;
    }
    case Format::Csv:
    case Format::Tsv:
        // This result replaces r entirely, status included.
        return SheetFormat::readSeparated(bytes, r.format);
    case Format::Unknown:
        break;
    }
    // A zip package that is not a workbook, or other binary data.
    r.status = bytes.startsWith("PK\x03\x04") ? Status::Unreadable : Status::NotASheet;
    return r;
}

} // namespace SheetParse
