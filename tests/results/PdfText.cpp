// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfText.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

// Extracts the text lines of each page straight from a PDF's own objects, without a PDF library.
// The file is first split into numbered objects, with dictionaries and decompressed streams held
// in these two tables under the same number. The page tree then gives the pages in order, and for
// each page the fonts' ToUnicode maps are loaded before its content stream is walked, because the
// stream holds glyph codes and not characters. Text blocks at nearly the same height are joined
// into one line.
struct PdfObjects {
    QHash<int, QByteArray> dict;   // the text before any stream
    QHash<int, QByteArray> stream; // the stream, decompressed
};

// Returns an empty array when the data cannot be decompressed.
QByteArray inflate(const QByteArray& raw)
{
    // qUncompress wants the expected size in front; a generous hint is enough.
    const quint32 hint = quint32(raw.size()) * 40 + 4096;
    QByteArray framed;
    // qUncompress reads the size as four bytes, highest first. For 1000 raw bytes the hint is
    // 44096, framed as 00 00 AC 40.
    framed.append(char(hint >> 24)).append(char(hint >> 16)).append(char(hint >> 8)).append(char(hint));
    framed.append(raw);
    return qUncompress(framed);
}

// Finds objects by scanning for "N 0 obj" rather than through the cross-reference table, so only
// generation 0 is seen. If a number occurs twice, the later object replaces the earlier one.
PdfObjects readObjects(const QByteArray& file)
{
    PdfObjects objs;
    static const QRegularExpression head(QStringLiteral("(\\d+) 0 obj"));
    // Latin-1 maps each byte to one character, so match offsets in this string are also byte
    // offsets in file.
    const QString latin = QString::fromLatin1(file);
    auto it = head.globalMatch(latin);
    while (it.hasNext()) {
        const auto m = it.next();
        const int num = m.captured(1).toInt();
        const qsizetype start = m.capturedEnd();
        const qsizetype end = file.indexOf("endobj", start);
        if (end < 0)
            break;
        const QByteArray body = file.mid(start, end - start);
        const qsizetype s = body.indexOf("stream");
        if (s < 0 || body.indexOf("endstream") < 0) {
            objs.dict.insert(num, body);
            continue;
        }
        objs.dict.insert(num, body.left(s));
        // Skips the six letters of "stream" and the line end after it; a leftover line-end byte
        // would spoil the compressed data.
        qsizetype dataStart = s + 6;
        if (body.mid(dataStart, 2) == "\r\n")
            dataStart += 2;
        else if (body.at(dataStart) == '\n')
            dataStart += 1;
        const qsizetype dataEnd = body.lastIndexOf("endstream");
        QByteArray data = body.mid(dataStart, dataEnd - dataStart);
        // Streams without this filter are stored as they are.
        if (body.left(s).contains("/FlateDecode"))
            data = inflate(data);
        objs.stream.insert(num, data);
    }
    return objs;
}

// Reads an indirect reference such as "/Contents 12 0 R" as 12. An inline value or an array does
// not match and gives nullopt, which each caller handles in its own way.
std::optional<int> reference(const QByteArray& dict, const char* key)
{
    const QRegularExpression re(QStringLiteral("%1\\s+(\\d+)\\s+0\\s+R").arg(QLatin1String(key)));
    const auto m = re.match(QString::fromLatin1(dict));
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toInt();
}

uint hexValue(const QString& hex)
{
    return hex.toUInt(nullptr, 16);
}

// The ToUnicode map of one font: glyph code to text.
QHash<uint, QString> readCMap(const QByteArray& cmap)
{
    QHash<uint, QString> map;
    const QString text = QString::fromLatin1(cmap);
    // Four hex digits make one UTF-16 unit, so "00660069" becomes "fi" and a surrogate pair comes
    // out as two units.
    auto unicode = [](const QString& hex) {
        QString s;
        for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
            s += QChar(char16_t(hexValue(hex.mid(i, 4))));
        return s;
    };
    // The blocks span lines, so the dot must match newlines; the lazy group stops each match at
    // its own end marker.
    static const QRegularExpression chars(QStringLiteral("beginbfchar(.*?)endbfchar"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression pair(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    for (auto c = chars.globalMatch(text); c.hasNext();) {
        const QString block = c.next().captured(1);
        for (auto p = pair.globalMatch(block); p.hasNext();) {
            const auto m = p.next();
            map.insert(hexValue(m.captured(1)), unicode(m.captured(2)));
        }
    }
    static const QRegularExpression ranges(QStringLiteral("beginbfrange(.*?)endbfrange"),
                                           QRegularExpression::DotMatchesEverythingOption);
    // First code, last code, then either one start value or a bracketed list with a value for each
    // code.
    static const QRegularExpression range(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(<[0-9A-Fa-f]+>|\\[[^\\]]*\\])"));
    static const QRegularExpression hexes(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (auto r = ranges.globalMatch(text); r.hasNext();) {
        const QString block = r.next().captured(1);
        for (auto g = range.globalMatch(block); g.hasNext();) {
            const auto m = g.next();
            const uint from = hexValue(m.captured(1));
            const uint to = hexValue(m.captured(2));
            const QString dst = m.captured(3);
            if (dst.startsWith(QLatin1Char('['))) {
                uint code = from;
                // Stops at the end of the list or of the range, whichever comes first.
                for (auto h = hexes.globalMatch(dst); h.hasNext() && code <= to; ++code)
                    map.insert(code, unicode(h.next().captured(1)));
            } else {
                // The target counts up with the code: <0010> <0012> <0041> maps 0x10 to A, 0x11 to
                // B and 0x12 to C.
                const uint base = hexValue(dst.mid(1, dst.size() - 2));
                for (uint code = from; code <= to; ++code)
                    map.insert(code, QString(QChar(char16_t(base + (code - from)))));
            }
        }
    }
    return map;
}

QStringList pageLines(const PdfObjects& objs, int page)
{
    const QByteArray& pageDict = objs.dict.value(page);
    // Resources may be written inside the page dictionary or be an object of their own; the inline
    // case is the default.
    QByteArray resources = pageDict;
    if (const auto res = reference(pageDict, "/Resources"))
        resources = objs.dict.value(*res);
    // Font resource names to their maps.
    QHash<QString, QHash<uint, QString>> fonts;
    static const QRegularExpression fontRef(QStringLiteral("/(\\w+)\\s+(\\d+)\\s+0\\s+R"));
    const qsizetype fontAt = resources.indexOf("/Font");
    if (fontAt >= 0) {
        const qsizetype close = resources.indexOf(">>", fontAt);
        // The 5 is the length of "/Font". What remains are pairs such as "/F7 7 0 R", from
        // resource name to font object.
        const QString fontDict = QString::fromLatin1(resources.mid(fontAt + 5, close - fontAt - 5));
        for (auto f = fontRef.globalMatch(fontDict); f.hasNext();) {
            const auto m = f.next();
            const auto toUnicode = reference(objs.dict.value(m.captured(2).toInt()), "/ToUnicode");
            // A font without a ToUnicode map is left out, and its glyphs later read as "?".
            if (toUnicode)
                fonts.insert(m.captured(1), readCMap(objs.stream.value(*toUnicode)));
        }
    }
    const auto contents = reference(pageDict, "/Contents");
    if (!contents)
        return {};
    const QString content = QString::fromLatin1(objs.stream.value(*contents));

    // Splits the content into hex strings, names, numbers, operators and brackets.
    static const QRegularExpression token(
        QStringLiteral("<[0-9A-Fa-f]*>|/[^\\s/<>\\[\\]()]+|[-+]?\\d*\\.?\\d+|[A-Za-z*'\"]+|\\[|\\]"));
    QStringList lines;
    QString line;
    std::optional<double> lineY;
    bool firstTdInBlock = false;
    QString font;
    QStringList operands;
    for (auto t = token.globalMatch(content); t.hasNext();) {
        const QString tok = t.next().captured();
        const QChar c0 = tok.at(0);
        if (c0 == QLatin1Char('<') || c0 == QLatin1Char('/') || c0.isDigit() || c0 == QLatin1Char('-') ||
            c0 == QLatin1Char('+') || c0 == QLatin1Char('.') || c0 == QLatin1Char('[') ||
            c0 == QLatin1Char(']')) {
            // Operands precede their operator in a content stream, so they are gathered until one
            // arrives.
            operands << tok;
            continue;
        }
        if (tok == QLatin1String("BT")) {
            firstTdInBlock = true;
        } else if (tok == QLatin1String("Tf") && operands.size() >= 2) {
            // For "/F7 12 Tf" the name is the operand before the size; without its slash it is the
            // key used in fonts.
            font = operands.at(operands.size() - 2).mid(1);
        } else if (tok == QLatin1String("Td") && operands.size() >= 2 && firstTdInBlock) {
            // Only the first Td after BT is taken as the block's position, since later ones are
            // offsets from it.
            firstTdInBlock = false;
            const double y = operands.last().toDouble();
            // Heights 100 and 100.3 are one line, joined with a space; 100 and 114 are two.
            if (lineY && std::abs(*lineY - y) > 0.5) {
                lines << line.simplified();
                line.clear();
            } else if (!line.isEmpty()) {
                line += QLatin1Char(' ');
            }
            lineY = y;
        } else if (tok == QLatin1String("Tj") || tok == QLatin1String("TJ")) {
            const QHash<uint, QString> map = fonts.value(font);
            for (const QString& op : operands) {
                // A TJ array mixes strings with spacing numbers and brackets, and only the strings
                // carry glyphs.
                if (!op.startsWith(QLatin1Char('<')))
                    continue;
                const QString hex = op.mid(1, op.size() - 2);
                // Glyph codes are two bytes wide, so <00030004> is the codes 3 and 4.
                for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) {
                    const QString ch = map.value(hexValue(hex.mid(i, 4)), QStringLiteral("?"));
                    line += (ch == QLatin1String("\t")) ? QStringLiteral(" ") : ch;
                }
            }
        }
        // Runs after every operator, known or not, so that no operand reaches the next one.
        operands.clear();
    }
    // A line is otherwise stored only when the next one begins, so the last needs this.
    if (!line.isEmpty())
        lines << line.simplified();
    lines.removeAll(QString());
    return lines;
}

} // namespace

// Empty when the file cannot be opened or no page tree is found.
std::vector<QStringList> pdfPageLines(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const PdfObjects objs = readObjects(f.readAll());
    std::vector<QStringList> pages;
    // The hash has no useful order, so page order comes from the /Kids array of the first /Pages
    // object met. Each kid is read as a page, and one without text still adds an empty entry,
    // which keeps index 0 as page 1.
    for (auto it = objs.dict.cbegin(); it != objs.dict.cend(); ++it) {
        if (!it.value().contains("/Type /Pages"))
            continue;
        static const QRegularExpression kid(QStringLiteral("(\\d+)\\s+0\\s+R"));
        const qsizetype kidsAt = it.value().indexOf("/Kids");
        const qsizetype open = it.value().indexOf('[', kidsAt);
        const qsizetype close = it.value().indexOf(']', open);
        const QString kids = QString::fromLatin1(it.value().mid(open + 1, close - open - 1));
        for (auto k = kid.globalMatch(kids); k.hasNext();)
            pages.push_back(pageLines(objs, k.next().captured(1).toInt()));
        break;
    }
    return pages;
}
