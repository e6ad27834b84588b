// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading RTF into a bare document and looking at what came out.
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QFile>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace rtftest {

// The text as the rich-text box reports it: CR LF for every paragraph and
// line break.
inline QString plain(const QTextDocument& doc)
{
    QString out;
    // toRawText() keeps no-break spaces and the Unicode separators, where toPlainText() would turn
    // them into spaces and line feeds. Separators stand between paragraphs, so the last one adds
    // no CR LF: paragraphs "a" and "b" give "a\r\nb".
    for (QChar c : doc.toRawText()) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            out += QStringLiteral("\r\n");
        else
            out += c;
    }
    return out;
}

inline QString read(const QByteArray& rtf, QTextDocument& doc)
{
    // Set before reading, so that text without a font or size of its own has a known one to fall
    // back on.
    doc.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    rtf::readDocument(rtf, &doc);
    return plain(doc);
}

inline QString readText(const QByteArray& rtf)
{
    QTextDocument doc;
    return read(rtf, doc);
}

inline QByteArray fixture(const char* name)
{
    // CRAMDECK_TEST_DATA has to be a string literal, because it is joined with "/rtf/" at compile
    // time.
    QFile f(QStringLiteral(CRAMDECK_TEST_DATA "/rtf/") + QString::fromLatin1(name));
    // A function that returns a value cannot use the ASSERT_ macros, so the failure is recorded
    // and the caller goes on with an empty array.
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << name;
        return {};
    }
    return f.readAll();
}

// The character format at document position pos (the character after it).
inline QTextCharFormat formatAt(const QTextDocument& doc, int pos)
{
    // QTextCursor wants a non-const document, but here it just moves and reads. charFormat()
    // describes the character before the cursor, so position 0 is looked up with the cursor at 1.
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    c.setPosition(pos + 1);
    return c.charFormat();
}

inline QString family(const QTextCharFormat& f)
{
    // A format without a family gives an empty list, and so an empty name.
    const QStringList l = f.fontFamilies().toStringList();
    return l.isEmpty() ? QString() : l.first();
}

} // namespace rtftest

#include "RtfFormat.h"

#include <QTextList>

namespace rtftest {

// Everything the box keeps about the content, as one comparable text.
inline QString signature(const QTextDocument& doc)
{
    QString s;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        s += QStringLiteral("[align %1").arg(int(bf.alignment() & Qt::AlignHorizontal_Mask));
        if (b.textList())
            s += QStringLiteral(" list %1").arg(int(b.textList()->format().style()));
        // Lengths are compared in twips, the unit RTF stores, and not in Qt's pixels.
        s += QStringLiteral(" margins %1 %2 %3 %4 %5")
                 .arg(rtf::pixelsToTwips(bf.leftMargin()))
                 .arg(rtf::pixelsToTwips(bf.textIndent()))
                 .arg(rtf::pixelsToTwips(bf.rightMargin()))
                 .arg(rtf::pixelsToTwips(bf.topMargin()))
                 .arg(rtf::pixelsToTwips(bf.bottomMargin()));
        for (const auto& t : bf.tabPositions())
            s += QStringLiteral(" tab %1").arg(rtf::tabPixelsToTwips(t.position));
        s += QStringLiteral("]");
        // A fragment is a run in one format, so both the place and the content of a format change
        // show up in the result.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            // Weight is reduced to bold or not, as RTF has no finer steps. A text without a colour
            // of its own is "auto", which keeps it distinct from explicit black.
            s += QStringLiteral("<%1 %2 b%3 i%4 u%5 s%6 c%7 cs%8 v%9>")
                     .arg(family(c))
                     .arg(c.fontPointSize())
                     .arg(c.fontWeight() >= QFont::DemiBold)
                     .arg(c.fontItalic())
                     .arg(c.fontUnderline())
                     .arg(c.fontStrikeOut())
                     .arg(c.foreground().style() == Qt::NoBrush ? QStringLiteral("auto")
                                                                : c.foreground().color().name())
                     .arg(c.intProperty(rtf::kCharsetProperty))
                     .arg(int(c.verticalAlignment()));
            s += f.text();
        }
        s += QStringLiteral("\n");
    }
    return s;
}

} // namespace rtftest
