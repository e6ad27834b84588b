// SPDX-License-Identifier: GPL-3.0-or-later
// Card sides and pasted text arrive as RTF from anywhere: the reader must not
// crash or hang on them, must keep the document within the input's size, and
// what it read must be written as RTF that reads back to the same text.
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts need a GUI application; it lives for the whole run.
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
    return 0;
}

namespace {
// The text as a reader of the card sees it: control characters and object
// marks carry nothing a card can show, and the writer may leave them out.
QString visibleText(const QTextDocument& doc)
{
    QString out;
    for (QChar c : doc.toPlainText())
        if ((c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\n')) &&
            c != QChar::ObjectReplacementCharacter)
            out += c;
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument doc;
    rtf::readDocument(bytes, &doc);
    // No control word makes more than one character or paragraph.
    if (size_t(doc.characterCount()) > size + 1 || size_t(doc.blockCount()) > size + 1)
        std::abort();

    QTextDocument back;
    if (!rtf::readDocument(rtf::writeDocument(&doc), &back).ok() || visibleText(back) != visibleText(doc))
        std::abort();

    // The same bytes pasted into the middle of a paragraph.
    QTextDocument host;
    host.setPlainText(QStringLiteral("before|after"));
    QTextCursor cursor(&host);
    cursor.setPosition(6);
    rtf::readInto(bytes, cursor);
    if (!host.toPlainText().startsWith(QStringLiteral("before")) ||
        !host.toPlainText().endsWith(QStringLiteral("|after")))
        std::abort();
    return 0;
}
