// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's loop over the tokens: groups, control words and symbols,
// each word handled by the table of the destination it is read in.
#include "RtfReading.h"

#include <QTextDocument>

#include <cctype>

namespace rtf::reading {

// Takes from the document what the RTF may leave unsaid. pointSizeF() is not positive when the
// font was set in pixels, and then 12 points stand in. The block format is copied here, before
// anything is inserted, because breakParagraph() gives it to each new paragraph when m_whole is
// false.
Reader::Reader(QTextCursor& cursor, bool wholeDocument) : m_cur(cursor), m_whole(wholeDocument)
{
    const QFont f = m_cur.document()->defaultFont();
    m_defaultFamily = f.family();
    m_defaultPoints = f.pointSizeF() > 0 ? f.pointSizeF() : 12.0;
    m_origBlock = m_cur.blockFormat();
}

// Serves one pass: m_tok and m_input point at the local tokenizer and at the caller's bytes, so
// they hold only until this returns. Picture offsets are measured in these same bytes.
ReadResult Reader::run(const QByteArray& bytes)
{
    Tokenizer tok(bytes);
    m_tok = &tok;
    m_input = &bytes;
    // The first token must open the outer group, the second be \rtf.
    Token t = tok.next();
    if (t.kind != Token::GroupOpen)
        return {ReadStatus::NotRtf};
    t = tok.next();
    if (!t.is("rtf"))
        return {ReadStatus::NotRtf};
    // The outer brace and \rtf were taken above without handle(), so this entry stands for the
    // outer group.
    m_stack.push_back(State{});
    bool damaged = false;
    while (true) {
        t = tok.next();
        if (t.kind == Token::End) {
            damaged = true; // cut short before the outer group closed
            break;
        }
        // The outer group's brace ends the loop instead of going to handle(): closeGroup() would
        // pop the last state, and finish() still works after this. Bytes behind that brace are not
        // read.
        if (t.kind == Token::GroupClose && m_overflow == 0 && m_stack.size() == 1) {
            flushBytes();
            m_lastPara = m_stack.back().para;
            break;
        }
        handle(t);
    }
    // With groups still open, the innermost state is the one in force where the input stopped, so
    // its paragraph format goes to the last paragraph.
    if (damaged) {
        flushBytes();
        m_lastPara = m_stack.back().para;
    }
    finish();
    if (damaged || m_depthExceeded)
        return {ReadStatus::Damaged};
    return {ReadStatus::Ok};
}

void Reader::handle(const Token& t)
{
    // Text and \'hh tokens can follow each other within one run of bytes, so the buffer is kept
    // across them. It is flushed before any other token can change the state those bytes were read
    // in.
    if (t.kind != Token::Text && t.kind != Token::Hex)
        flushBytes();
    // \* marks only the control word right after it.
    if (m_star && t.kind != Token::Word && !(t.kind == Token::Symbol && t.param == '*'))
        m_star = false;
    switch (t.kind) {
    case Token::GroupOpen:
        // The tokenizer already stands behind the brace, so one back is the offset of the brace
        // itself. picture() uses it only while m_groupFresh holds: once an inner group has closed,
        // m_groupStart names that inner group and not the one \pict is in.
        m_groupStart = m_tok->position() - 1;
        m_groupFresh = true;
        m_skip = 0;
        // Groups past the cap are only counted, and their content is read in the deepest stored
        // state. Two such groups raise m_overflow to 2, their two closing braces bring it back to
        // 0, and the next brace pops a real state again.
        if (int(m_stack.size()) >= kMaxDepth) {
            ++m_overflow;
            m_depthExceeded = true;
        } else {
            // A group starts as a copy of the state around it, so what it changes is undone by the
            // pop.
            m_stack.push_back(m_stack.back());
        }
        m_star = false;
        return;
    case Token::GroupClose:
        m_groupFresh = false;
        m_skip = 0;
        m_star = false;
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        closeGroup();
        return;
    case Token::Text:
        text(t.data, t.size);
        return;
    case Token::Hex:
        hex(t.param);
        return;
    case Token::Binary:
        if (m_skip > 0)
            --m_skip;
        else if (m_pictDepth != 0)
            pictureBinary(t);
        return;
    case Token::Symbol:
        symbol(char(t.param));
        return;
    case Token::Word:
        word(t);
        return;
    case Token::End:
        return;
    }
}

// Compares the depth before the pop but calls finishPicture() after it, since the image takes the
// destination and character format of the text around the group.
void Reader::closeGroup()
{
    const bool pictureEnds = m_pictDepth != 0 && m_stack.size() == m_pictDepth;
    const State closing = m_stack.back();
    m_stack.pop_back();
    if (pictureEnds)
        finishPicture();
    if (closing.dest == Dest::FontTable)
        commitFont();
    // Inner groups inherit ListText, so the label is complete only when the group around the
    // closing one has another destination. The same test serves \pn below, whose result is written
    // to the outer paragraph because its own state is gone.
    if (closing.dest == Dest::ListText && m_stack.back().dest != Dest::ListText)
        m_haveListText = true;
    if (closing.dest == Dest::Pn && m_stack.back().dest != Dest::Pn) {
        m_stack.back().para.list = true;
        m_stack.back().para.style = m_pnStyle;
    }
}

void Reader::symbol(char s)
{
    if (s == '*') {
        m_star = true;
        return;
    }
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    switch (s) {
    case '\\':
    case '{':
    case '}':
        if (st().dest == Dest::FontTable)
            m_fontName.append(s);
        else if (st().dest == Dest::Text && !st().ch.hidden)
            addByte(s);
        return;
    case '~':
        appendChar(0x00A0);
        return;
    case '-':
        appendChar(0x00AD);
        return;
    case '_':
        appendChar(0x2011);
        return;
    case '\t':
        appendChar('\t');
        return;
    default:
        return; // \| \: and unknown symbols carry no text
    }
}

void Reader::word(const Token& t)
{
    State& s = st();
    if (m_star) {
        m_star = false;
        starredDestination(t);
        return;
    }
    if (s.dest == Dest::Skip)
        return;
    if (s.dest == Dest::Text && m_skip > 0) {
        // A fallback for the last \u may be a control word; it counts once.
        --m_skip;
        return;
    }
    // \uN is most of the words of non-Latin text.
    if (t.size == 1 && t.data[0] == 'u' && s.dest == Dest::Text) {
        unicode(0, t);
        return;
    }
    const Table& table = tableFor(s.dest);
    if (const Action* a = table.find(std::string_view(t.data, size_t(t.size))))
        (this->*a->run)(a->arg, t);
}

// The tables are built on the first call and shared by all readers. ListText and Skip get the
// empty one, so control words do nothing there.
const Reader::Table& Reader::tableFor(Dest d)
{
    static const Table text = textTable();
    static const Table fonts = fontTable();
    static const Table colours = colourTable();
    static const Table numbering = numberingTable();
    static const Table pictureWords = pictureTable();
    static const Table none;
    switch (d) {
    case Dest::Text:
        return text;
    case Dest::FontTable:
        return fonts;
    case Dest::ColourTable:
        return colours;
    case Dest::Pn:
        return numbering;
    case Dest::Pict:
        return pictureWords;
    case Dest::ListText:
    case Dest::Skip:
        break;
    }
    return none;
}

} // namespace rtf::reading

namespace rtf {

using reading::Reader;
bool looksLikeRtf(const QByteArray& bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    if (i >= bytes.size() || bytes[i] != '{')
        return false;
    ++i;
    // The tokenizer passes over line ends here too.
    while (i < bytes.size() && (bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    if (bytes.mid(i, 4) != "\\rtf")
        return false;
    // "{\rtf1" passes and so does input that ends right after \rtf, but "{\rtfx" fails. The cast
    // keeps bytes above 127 valid for isalpha().
    i += 4;
    // \rtf must be the whole control word, not the start of a longer one.
    return i >= bytes.size() || !std::isalpha(static_cast<unsigned char>(bytes[i]));
}

ReadResult readDocument(const QByteArray& rtf, QTextDocument* doc)
{
    if (!looksLikeRtf(rtf))
        return {ReadStatus::NotRtf};
    // Undo is off while the content is replaced, so the read is no undo step; the caller's setting
    // comes back after the edit block has ended.
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    doc->clear();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    Reader reader(cursor, true);
    // The check above guarantees a brace. Cutting the blanks before it makes it the first token,
    // as run() demands.
    const qsizetype start = rtf.indexOf('{');
    const ReadResult r = reader.run(rtf.mid(start));
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    return r;
}

ReadResult readInto(const QByteArray& rtf, QTextCursor& cursor)
{
    if (!looksLikeRtf(rtf))
        return {ReadStatus::NotRtf};
    // The removal and the new content share one edit block, so a single undo takes back both. The
    // reader is made after the removal, so it copies the block format of the paragraph the
    // selection leaves behind.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    Reader reader(cursor, false);
    const qsizetype start = rtf.indexOf('{');
    const ReadResult r = reader.run(rtf.mid(start));
    cursor.endEditBlock();
    return r;
}

} // namespace rtf
