// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>

class QTextCursor;
class QTextDocument;

namespace rtf {

enum class ReadStatus {
    Ok,
    // The bytes do not start like RTF; nothing was read.
    NotRtf,
    // Braces out of balance, a file cut short or nesting beyond the limit:
    // what could be read was read.
    Damaged,
};

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    bool ok() const { return status == ReadStatus::Ok; }
};

// True when bytes start (after blanks) with the group "{" and the control
// word \rtf: exactly the input the readers take as RTF.
bool looksLikeRtf(const QByteArray& bytes);

// Replaces the content of doc. Text without a font or size of its own takes
// the document's default font. The last \par is the end mark of the document
// and adds no paragraph.
ReadResult readDocument(const QByteArray& rtf, QTextDocument* doc);

// Replaces the cursor's selection with the content and leaves the cursor
// after it. The last \par is an end mark here too, and the last paragraph
// joins the text after the cursor in that paragraph's format.
ReadResult readInto(const QByteArray& rtf, QTextCursor& cursor);

} // namespace rtf
