// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace rtf {

// Replaces the cursor's selection with bytes read as plain text in the code
// page, in the cursor's format: CR LF, CR and LF each end a paragraph, other
// control characters but the tab are dropped.
void insertPlainText(QTextCursor& cursor, const QByteArray& bytes);

// The document's text with every line break as CR LF and embedded objects
// left out: the text a rich-text box reports.
QString plainText(const QTextDocument* doc);

// The text of a card side (RTF, or plain text in the code page) as a box
// showing it reports it.
QString sideText(const QByteArray& side);

} // namespace rtf
