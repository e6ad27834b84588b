#pragma once
#include "SheetRows.h"

// What reading a spreadsheet file gives, wherever it was read.
namespace SheetReader {

enum class Format { Unknown, Csv, Tsv, Ods, Xlsx };

enum class Status {
    Ok,
    CannotOpen, // the file could not be read from disk
    Unreadable, // a spreadsheet file that its reader could not take apart
    NotASheet,  // neither a spreadsheet file nor text
};

struct Result {
    Status status = Status::NotASheet;
    Format format = Format::Unknown;
    SheetRows rows;
    // Rows with text past the most a quiz can take (a heading and 9,900
    // cards): counted, not read, as none of them could become a card.
    long rowsNotKept = 0;
};

} // namespace SheetReader
