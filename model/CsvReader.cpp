// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvReader.h"

#include "CodePage.h"

#include <QStringDecoder>

#include <array>

namespace CsvReader {

QString decode(const QByteArray& bytes, Encoding* found)
{
    auto set = [found](Encoding e) {
        if (found)
            *found = e;
    };
    const auto u = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 3 && u(0) == 0xEF && u(1) == 0xBB && u(2) == 0xBF) {
        set(Encoding::Utf8Bom);
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    }
    if (bytes.size() >= 2 && ((u(0) == 0xFF && u(1) == 0xFE) || (u(0) == 0xFE && u(1) == 0xFF))) {
        const bool little = u(0) == 0xFF;
        set(little ? Encoding::Utf16LE : Encoding::Utf16BE);
        QStringDecoder dec(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return dec.decode(QByteArrayView(bytes).sliced(2));
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        set(Encoding::Utf8);
        return text;
    }
    set(Encoding::Windows1252);
    return CodePage::toUnicode(bytes);
}

namespace {

constexpr std::array<char16_t, 3> kCandidates = {u'\t', u';', u','};
constexpr int kSampleRecords = 50;

// Calls onRecord(counts) for each of the first records, with the number of
// each candidate found outside quotes.
template <typename F> void sampleRecords(QStringView text, F onRecord)
{
    std::array<int, 3> counts{};
    bool quoted = false;
    bool any = false;
    int records = 0;
    for (qsizetype i = 0; i < text.size() && records < kSampleRecords; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'"') {
            quoted = !quoted;
            any = true;
            continue;
        }
        if (quoted)
            continue;
        if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            if (any) {
                onRecord(counts);
                ++records;
            }
            counts = {};
            any = false;
            continue;
        }
        any = true;
        for (size_t k = 0; k < kCandidates.size(); ++k)
            if (c == kCandidates[k])
                ++counts[k];
    }
    if (any && records < kSampleRecords)
        onRecord(counts);
}

} // namespace

QChar detectDelimiter(QStringView text)
{
    std::array<int, 3> present{};
    std::array<int, 3> steady{};
    std::array<int, 3> first{-1, -1, -1};
    sampleRecords(text, [&](const std::array<int, 3>& counts) {
        for (size_t k = 0; k < counts.size(); ++k) {
            if (counts[k] > 0)
                ++present[k];
            if (first[k] < 0)
                first[k] = counts[k];
            if (counts[k] > 0 && counts[k] == first[k])
                ++steady[k];
        }
    });
    size_t best = 0;
    for (size_t k = 1; k < kCandidates.size(); ++k)
        if (present[k] > present[best] || (present[k] == present[best] && steady[k] > steady[best]))
            best = k;
    // A single column has no separator at all; any will do.
    if (present[best] == 0)
        return QChar(u',');
    return QChar(kCandidates[best]);
}

SheetRows parse(QStringView text, QChar delimiter, const Bounds& bounds)
{
    SheetRows rows;
    QStringList record;
    QString field;
    qsizetype fieldsSeen = 0;  // in the record so far, kept or not
    bool quoted = false;       // inside a quoted part
    bool fieldStarted = false; // the record has a field in progress
    bool fieldHasText = false; // whether kept or not
    long records = 0;          // ended so far
    long withText = 0;         // of them kept with text
    long emptyPending = 0;     // empty records not yet stored: kept only before one with text
    const char16_t sep = delimiter.unicode();
    // Fields past the kept columns are read over without being stored.
    auto keeping = [&] { return fieldsSeen < bounds.columns; };

    auto endField = [&] {
        if (keeping())
            record.append(field);
        ++fieldsSeen;
        field.clear();
        fieldHasText = false;
    };
    auto endRecord = [&] {
        endField();
        // Trailing empty cells carry nothing.
        while (!record.isEmpty() && record.back().isEmpty())
            record.removeLast();
        const long number = records++;
        fieldStarted = false;
        fieldsSeen = 0;
        if (record.isEmpty()) {
            // An empty record costs nothing until a record with text follows.
            ++emptyPending;
            return;
        }
        if (number >= bounds.records || withText >= bounds.recordsWithText) {
            if (bounds.notKept)
                ++*bounds.notKept;
            record.clear();
            return;
        }
        rows.resize(rows.size() + size_t(emptyPending));
        emptyPending = 0;
        rows.push_back(std::move(record));
        record = QStringList();
        ++withText;
    };

    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = text[i];
        const char16_t c = ch.unicode();
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    if (keeping())
                        field += QLatin1Char('"');
                    fieldHasText = true;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                qsizetype end = i + 1;
                while (end < n && text[end] != u'"')
                    ++end;
                if (keeping())
                    field += text.sliced(i, end - i);
                fieldHasText = true;
                i = end - 1;
            }
            continue;
        }
        if (c == sep) {
            endField();
            fieldStarted = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            endRecord();
        } else if (c == u'"' && !fieldHasText) {
            // A quote opens a quoted part only at the start of a field; one
            // inside unquoted text is kept as it is.
            quoted = true;
            fieldStarted = true;
        } else {
            // The rest of an unquoted field up to the next special character.
            qsizetype end = i + 1;
            while (end < n) {
                const char16_t e = text[end].unicode();
                if (e == sep || e == u'\r' || e == u'\n' || e == u'"')
                    break;
                ++end;
            }
            if (keeping())
                field += text.sliced(i, end - i);
            fieldHasText = true;
            i = end - 1;
            fieldStarted = true;
        }
    }
    if (fieldStarted || fieldHasText || !record.isEmpty())
        endRecord();
    return rows;
}

SheetRows read(const QByteArray& bytes, QChar delimiter, const Bounds& bounds)
{
    const QString text = decode(bytes);
    return parse(text, delimiter.isNull() ? detectDelimiter(text) : delimiter, bounds);
}

} // namespace CsvReader
