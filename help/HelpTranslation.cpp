// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpTranslation.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace helpText {
namespace {

// Translates help HTML block by block while leaving the markup around the blocks as it is.
// blocks() lists the source texts and translated() looks the same texts up, so both go through
// blockPattern, key and worthTranslating; a change to one of these changes the lookup keys, and
// existing translations stop matching.
const char* const kContext = "CramdeckHelp";

const QRegularExpression& blockPattern()
{
    static const QRegularExpression re(
        QStringLiteral("<(h1|h2|h3|p|li|td|th|title)\\b([^>]*)>(.*?)</\\1\\s*>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    return re;
}

QString key(const QString& inner)
{
    return inner.simplified();
}

// A block of pictures, key names or the version alone has nothing to translate.
bool worthTranslating(const QString& k)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>|&[a-z]+;|Cramdeck"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3}"));
    QString plain = k;
    plain.remove(tags);
    return plain.contains(word);
}

} // namespace

QStringList blocks(const QString& html)
{
    QStringList out;
    auto it = blockPattern().globalMatch(html);
    while (it.hasNext()) {
        const QString k = key(it.next().captured(3));
        if (worthTranslating(k))
            out << k;
    }
    return out;
}

QString translated(const QString& html)
{
    QString out;
    out.reserve(html.size() + html.size() / 4);
    qsizetype done = 0;
    auto it = blockPattern().globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString k = key(m.captured(3));
        if (!worthTranslating(k))
            continue;
        const QByteArray source = k.toUtf8();
        const QString t = QCoreApplication::translate(kContext, source.constData());
        // translate() returns the source when it has no translation, so such a block keeps its
        // original spacing.
        if (t == k)
            continue;
        // Copies everything since the last replacement. In "<p>Add a card</p>" that is "<p>", then
        // the translation, and done becomes 13, where "</p>" starts.
        out += QStringView(html).mid(done, m.capturedStart(3) - done);
        out += t;
        done = m.capturedEnd(3);
    }
    if (done == 0)
        return html;
    out += QStringView(html).mid(done);
    return out;
}

} // namespace helpText
