// CSV and tab separated text come from anywhere: the reader must neither
// crash nor keep more than the rows and cells a quiz can use, nor more than
// the text holds, and its result must cross to the program unchanged.
#include "SheetFormat.h"
#include "SheetParse.h"
#include "WorkbookCells.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the name, so both separators' paths are taken.
    const QString name = data[0] & 1 ? QStringLiteral("words.tsv") : QStringLiteral("words.csv");
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const SheetReader::Result r = SheetParse::read(bytes, name);
    if (r.status == SheetReader::Status::Ok) {
        if (r.format != SheetReader::Format::Csv && r.format != SheetReader::Format::Tsv)
            return 0; // a package: the workbook fuzzer's
        // A kept row ends with a line break or the end: never more rows than
        // breaks, and nothing past the limits.
        const qsizetype breaks = bytes.count('\n') + bytes.count('\r') + 1;
        if (qsizetype(r.rows.size()) > breaks || long(r.rows.size()) > WorkbookCells::kMaxRows)
            std::abort();
        long withText = 0;
        for (const QStringList& row : r.rows) {
            if (row.size() > WorkbookCells::kColumns)
                std::abort();
            withText += row.isEmpty() ? 0 : 1;
            for (const QString& cell : row)
                if (cell.size() > qsizetype(WorkbookCells::kMaxCellBytes))
                    std::abort();
        }
        if (withText > WorkbookCells::kMaxRowsWithText || (!r.rows.empty() && r.rows.back().isEmpty()))
            std::abort();
    } else if (r.status != SheetReader::Status::NotASheet && r.status != SheetReader::Status::Unreadable) {
        std::abort();
    }
    const std::optional<SheetReader::Result> back = SheetFormat::decode(SheetFormat::encode(r));
    if (!back || back->status != r.status || back->format != r.format || back->rows != r.rows ||
        back->rowsNotKept != r.rowsNotKept)
        std::abort();
    return 0;
}
