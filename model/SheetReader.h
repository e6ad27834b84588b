// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SheetRows.h"

#include <QByteArray>
#include <QString>

// Reads the first sheet of a spreadsheet file: OpenDocument (.ods) and
// Office Open XML (.xlsx) by their content, anything else as separated text.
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
};

// The format of the bytes; the name's extension only tells tab separated
// text from other text.
Format detect(const QByteArray& bytes, const QString& fileName);

Result readBytes(const QByteArray& bytes, const QString& fileName);
Result readFile(const QString& path);

} // namespace SheetReader
