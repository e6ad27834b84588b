// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainText.h"

#include "CodePage.h"
#include "RtfReader.h"

#include <QTextCursor>
#include <QTextDocument>

namespace rtf {

// Turns stored card bytes into document text and back: sideText fills a scratch document, by
// insertPlainText when the reader reports the bytes are not RTF, and plainText then flattens it.
void insertPlainText(QTextCursor& c, const QByteArray& bytes)
{
    c.beginEditBlock();
    c.removeSelectedText();
    const QString text = CodePage::toUnicode(bytes);
    QString run;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            // The gathered text goes in before the break, or it would land in the next paragraph.
            if (!run.isEmpty())
                c.insertText(run);
            run.clear();
            c.insertBlock();
            // "a\r\nb" makes two paragraphs, not three: the LF is skipped with its CR.
            if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (ch.unicode() >= 0x20 || ch == QLatin1Char('\t')) {
            run += ch;
        }
    }
    if (!run.isEmpty())
        c.insertText(run);
    c.endEditBlock();
}

QString plainText(const QTextDocument* doc)
{
    // Raw text keeps no-break spaces, which toPlainText would turn into ordinary ones.
    QString raw = doc->toRawText();
    QString out;
    out.reserve(raw.size() + raw.size() / 16);
    for (QChar ch : raw) {
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator)
            out += QStringLiteral("\r\n");
        else if (ch != QChar::ObjectReplacementCharacter)
            out += ch;
    }
    return out;
}

QString sideText(const QByteArray& side)
{
    QTextDocument doc;
    // An empty side skips both readers and yields an empty string.
    if (!side.isEmpty() && readDocument(side, &doc).status == ReadStatus::NotRtf) {
        QTextCursor c(&doc);
        insertPlainText(c, side);
    }
    return plainText(&doc);
}

} // namespace rtf
