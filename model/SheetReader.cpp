// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetReader.h"

#include "CsvReader.h"
#include "WorkbookModule.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace SheetReader {

namespace {

// Text files have no NUL bytes, except UTF-16, which starts with its mark.
bool looksLikeText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    return !bytes.contains('\0');
}

Result readWorkbook(const QByteArray& bytes, Format format)
{
    Result r;
    r.format = format;
    std::optional<SheetRows> rows =
        WorkbookModule::readFirstSheet(bytes, format == Format::Ods ? kWorkbookOds : kWorkbookXlsx);
    r.status = rows ? Status::Ok : Status::Unreadable;
    if (rows)
        r.rows = std::move(*rows);
    return r;
}

} // namespace

Format detect(const QByteArray& bytes, const QString& fileName)
{
    switch (WorkbookModule::detect(bytes)) {
    case kWorkbookOds:
        return Format::Ods;
    case kWorkbookXlsx:
        return Format::Xlsx;
    default:
        break;
    }
    if (!looksLikeText(bytes))
        return Format::Unknown;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == QLatin1String("tsv") || suffix == QLatin1String("tab") ? Format::Tsv : Format::Csv;
}

Result readBytes(const QByteArray& bytes, const QString& fileName)
{
    const Format format = detect(bytes, fileName);
    switch (format) {
    case Format::Ods:
    case Format::Xlsx:
        return readWorkbook(bytes, format);
    case Format::Csv:
    case Format::Tsv: {
        Result r;
        r.format = format;
        r.status = Status::Ok;
        r.rows = CsvReader::read(bytes, format == Format::Tsv ? QChar(u'\t') : QChar());
        return r;
    }
    case Format::Unknown:
        break;
    }
    // A zip package that is not a workbook, or other binary data.
    Result r;
    r.status = bytes.startsWith("PK\x03\x04") ? Status::Unreadable : Status::NotASheet;
    return r;
}

Result readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        Result r;
        r.status = Status::CannotOpen;
        return r;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        Result r;
        r.status = Status::CannotOpen;
        return r;
    }
    return readBytes(bytes, path);
}

} // namespace SheetReader
