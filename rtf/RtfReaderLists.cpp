// SPDX-License-Identifier: GPL-3.0-or-later
// Lists: bullets and numbers from \ls with its \listtext, and from the
// old-style \pn groups.
#include "RtfReading.h"

#include <cctype>
#include <cstring>

namespace rtf::reading {

void Reader::placeInList(const ParaState& p)
{
    QTextBlock block = m_cur.block();
    if (p.list) {
        QTextBlock prev = block.previous();
        QTextList* existing = block.textList();
        if (existing && existing->format().style() == p.style)
            return;
        if (existing)
            existing->remove(block);
        // Qt touches every item of a list when one is added, so a long
        // bullet run is kept as lists of a bounded length; bullets look
        // the same either way. Numbered lists must stay whole.
        QTextList* before = prev.isValid() ? prev.textList() : nullptr;
        if (before && before->format().style() == p.style &&
            (p.style != QTextListFormat::ListDisc || before->count() < kMaxBulletRun)) {
            before->add(block);
        } else {
            QTextListFormat lf;
            lf.setStyle(p.style);
            lf.setIndent(1);
            m_cur.createList(lf);
        }
    } else if (QTextList* l = block.textList()) {
        l->remove(block);
        QTextBlockFormat plain = m_cur.blockFormat();
        plain.setIndent(0);
        m_cur.setBlockFormat(plain);
    }
}

void Reader::listOverride(int, const Token& t)
{
    if (t.param > 0) {
        st().para.list = true;
        st().para.style = listTextStyle(t.param);
    }
    m_haveListText = false;
    m_listText.clear();
}

void Reader::listText(int, const Token&)
{
    st().dest = Dest::ListText;
    m_haveListText = false;
    m_listText.clear();
}

// The style of list ls, from the \listtext read for this paragraph.
QTextListFormat::Style Reader::listTextStyle(int ls)
{
    using S = QTextListFormat;
    S::Style style = S::ListDisc;
    const QByteArray label = m_listText.trimmed();
    const bool sameList = ls == m_lastLs;
    if (!m_haveListText || label.isEmpty()) {
        // No label: a paragraph of the list just before keeps its style.
        style = sameList ? m_lastLsStyle : S::ListDisc;
    } else if (isdigit(static_cast<unsigned char>(label[0]))) {
        style = S::ListDecimal;
    } else if (isalpha(static_cast<unsigned char>(label[0]))) {
        qsizetype n = 0;
        while (n < label.size() && isalpha(static_cast<unsigned char>(label[n])))
            ++n;
        const QByteArray word = label.left(n);
        const bool upper = isupper(static_cast<unsigned char>(word[0]));
        const QByteArray lower = word.toLower();
        const bool roman = std::all_of(lower.begin(), lower.end(),
                                       [](char c) { return std::strchr("ivxlcdm", c) != nullptr; });
        const S::Style alpha = upper ? S::ListUpperAlpha : S::ListLowerAlpha;
        const S::Style rom = upper ? S::ListUpperRoman : S::ListLowerRoman;
        if (!roman || (word.size() == 1 && lower != "i"))
            style = alpha;
        else
            style = rom;
        // "i." in a lettered list and "c." in a Roman one continue it.
        if (roman && word.size() == 1 && sameList && (m_lastLsStyle == alpha || m_lastLsStyle == rom))
            style = m_lastLsStyle;
    }
    m_lastLs = ls;
    m_lastLsStyle = style;
    return style;
}

Reader::Table Reader::numberingTable()
{
    return {
        {"pnlvlblt", {&Reader::numberingStyle, QTextListFormat::ListDisc}},
        {"pndec", {&Reader::numberingStyle, QTextListFormat::ListDecimal}},
        {"pnlcltr", {&Reader::numberingStyle, QTextListFormat::ListLowerAlpha}},
        {"pnucltr", {&Reader::numberingStyle, QTextListFormat::ListUpperAlpha}},
        {"pnlcrm", {&Reader::numberingStyle, QTextListFormat::ListLowerRoman}},
        {"pnucrm", {&Reader::numberingStyle, QTextListFormat::ListUpperRoman}},
    };
}

void Reader::numberingStyle(int style, const Token&)
{
    m_pnStyle = QTextListFormat::Style(style);
}

} // namespace rtf::reading
