// SPDX-License-Identifier: GPL-3.0-or-later
// Paragraphs: their ends, alignment, indents, spacing and tab stops.
#include "RtfReading.h"

#include "RtfFormat.h"

namespace rtf::reading {

void Reader::paragraphEnd()
{
    if (st().dest != Dest::Text)
        return;
    flushRun();
    if (m_pendingPar)
        breakParagraph();
    m_pendingPar = true;
    m_pendingPara = st().para;
}

// The \par before this point was not the last one: make it a real break.
void Reader::breakParagraph()
{
    flushRun();
    m_pendingPar = false;
    applyPara(m_pendingPara);
    // The next paragraph most often looks like this one: starting it in
    // this one's format spares setting the same format again. A list
    // item starts plain, as joining a list is done in one place.
    if (m_whole)
        m_cur.insertBlock(m_lastPlain.index >= 0 && m_lastPlain.index == m_cur.block().blockFormatIndex()
                              ? m_lastPlain.format
                              : QTextBlockFormat(),
                          charFormat());
    else
        m_cur.insertBlock(m_origBlock, charFormat());
}

void Reader::applyPara(const ParaState& p)
{
    if (m_whole && m_lastPlain.index >= 0 && p == m_lastPlain.state) {
        // Already in exactly the format the last plain paragraph ended
        // up with: nothing would change.
        if (m_cur.block().blockFormatIndex() == m_lastPlain.index)
            return;
    }
    QTextBlockFormat bf;
    if (!m_whole)
        bf = blockFormatFor(p, m_cur.blockFormat());
    else if (m_lastBuilt.valid && p == m_lastBuilt.state)
        bf = m_lastBuilt.format;
    else {
        bf = blockFormatFor(p, QTextBlockFormat());
        m_lastBuilt = {true, p, bf};
    }
    const bool hadList = m_cur.block().textList() != nullptr;
    m_cur.setBlockFormat(bf);
    if (m_whole) {
        if (!p.list && !hadList)
            m_lastPlain = {m_cur.block().blockFormatIndex(), p, bf};
        else
            m_lastPlain.index = -1;
    }
    placeInList(p);
}

QTextBlockFormat Reader::blockFormatFor(const ParaState& p, QTextBlockFormat bf) const
{
    switch (p.align) {
    case 1:
        bf.setAlignment(Qt::AlignRight);
        break;
    case 2:
        bf.setAlignment(Qt::AlignHCenter);
        break;
    case 3:
        bf.setAlignment(Qt::AlignJustify);
        break;
    default:
        bf.setAlignment(Qt::AlignLeft);
        break;
    }
    QList<QTextOption::Tab> tabs;
    for (int tw : p.tabs)
        tabs.append(QTextOption::Tab(twipsToTabPixels(tw), QTextOption::LeftTab));
    bf.setTabPositions(tabs);
    // A list brings its own indent; other paragraphs keep theirs.
    bf.setLeftMargin(p.list ? 0 : twipsToPixels(p.left));
    bf.setTextIndent(p.list ? 0 : twipsToPixels(p.first));
    bf.setRightMargin(twipsToPixels(p.right));
    bf.setTopMargin(twipsToPixels(p.before));
    bf.setBottomMargin(twipsToPixels(p.after));
    if (!p.list) {
        bf.clearProperty(QTextFormat::ObjectIndex);
        bf.setIndent(0);
    }
    return bf;
}

void Reader::finish()
{
    flushRun();
    if (m_whole) {
        applyPara(m_pendingPar ? m_pendingPara : m_lastPara);
        if (m_pendingPar && m_cur.block().length() == 1)
            m_cur.setBlockCharFormat(charFormat());
    }
    m_pendingPar = false;
}

void Reader::paragraph(int, const Token&)
{
    paragraphEnd();
}

void Reader::plainParagraph(int, const Token&)
{
    st().para = ParaState{};
}

void Reader::align(int a, const Token&)
{
    st().para.align = a;
}

void Reader::measure(int which, const Token& t)
{
    constexpr int kMax = 31680; // 22 inches
    ParaState& para = st().para;
    const int indent = clampInt(t.param, -kMax, kMax);
    const int space = clampInt(t.param, 0, kMax);
    switch (Measure(which)) {
    case Left:
        para.left = indent;
        return;
    case Right:
        para.right = indent;
        return;
    case First:
        para.first = indent;
        return;
    case Before:
        para.before = space;
        return;
    case After:
        para.after = space;
        return;
    }
}

void Reader::tabStop(int, const Token& t)
{
    std::vector<int>& tabs = st().para.tabs;
    if (int(tabs.size()) < kMaxTabs && t.param >= 0)
        tabs.push_back(t.param);
}

} // namespace rtf::reading
