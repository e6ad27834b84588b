// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures: the group's words, its data as hex or \bin, and at its end
// an image at the place the group stood.
#include "RtfReading.h"

namespace rtf::reading {

Reader::Table Reader::pictureTable()
{
    Table t = {
        {"pngblip", {&Reader::pictureKind, PictureSpec::Png}},
        {"jpegblip", {&Reader::pictureKind, PictureSpec::Jpeg}},
        {"wmetafile", {&Reader::pictureKind, PictureSpec::Metafile}},
        {"emfblip", {&Reader::pictureKind, PictureSpec::Metafile}},
        {"pmmetafile", {&Reader::pictureKind, PictureSpec::Metafile}},
        {"macpict", {&Reader::pictureKind, PictureSpec::Mac}},
        {"dibitmap", {&Reader::pictureKind, PictureSpec::Bitmap}},
        {"wbitmap", {&Reader::pictureKind, PictureSpec::Bitmap}},
        {"picw", {&Reader::pictureMeasure, Picw}},
        {"pich", {&Reader::pictureMeasure, Pich}},
        {"picwgoal", {&Reader::pictureMeasure, Goalw}},
        {"pichgoal", {&Reader::pictureMeasure, Goalh}},
        {"picscalex", {&Reader::pictureMeasure, Scalex}},
        {"picscaley", {&Reader::pictureMeasure, Scaley}},
    };
    skipHiddenDestinations(t);
    return t;
}

void Reader::picture(int, const Token&)
{
    // A picture needs a group of its own to end in; one inside another,
    // or past the nesting cap, is skipped as before.
    if (m_overflow > 0 || m_pictDepth != 0 || m_stack.size() <= 1) {
        st().dest = Dest::Skip;
        return;
    }
    st().dest = Dest::Pict;
    m_pictDepth = m_stack.size();
    m_pictStart = m_groupFresh ? m_groupStart : -1;
    m_pictWordEnd = m_tok->position();
    m_pict = PictureSpec{};
    m_pictData.clear();
    m_pictNibble = -1;
    m_pictBinary.clear();
}

void Reader::pictureKind(int kind, const Token&)
{
    m_pict.kind = PictureSpec::Kind(kind);
}

void Reader::pictureMeasure(int which, const Token& t)
{
    const int v = std::max(0, t.param);
    switch (PictureWord(which)) {
    case Picw:
        m_pict.picw = v;
        return;
    case Pich:
        m_pict.pich = v;
        return;
    case Goalw:
        m_pict.goalw = v;
        return;
    case Goalh:
        m_pict.goalh = v;
        return;
    case Scalex:
        m_pict.scalex = v;
        return;
    case Scaley:
        m_pict.scaley = v;
        return;
    case Kind:
        return;
    }
}

void Reader::pictureHex(const char* data, int size)
{
    for (int i = 0; i < size; ++i) {
        const char c = data[i];
        const int h = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
        if (h < 0)
            continue; // blanks between the digits
        if (m_pictNibble < 0) {
            m_pictNibble = h;
        } else {
            m_pictData.append(char(m_pictNibble * 16 + h));
            m_pictNibble = -1;
        }
    }
}

void Reader::pictureBinary(const Token& t)
{
    const qsizetype at = t.data - m_input->constData();
    m_pictBinary.emplace_back(at, at + t.size);
    if (st().dest == Dest::Pict)
        m_pictData.append(t.data, t.size);
}

// The picture's group has just closed: the image goes in where the
// group stood, in the text's format there.
void Reader::finishPicture()
{
    m_pictDepth = 0;
    const qsizetype end = m_tok->position();
    const QByteArray group = m_pictStart >= 0
                                 ? asciiGroup(*m_input, m_pictStart, end, m_pictBinary)
                                 : "{\\pict " + asciiGroup(*m_input, m_pictWordEnd, end, m_pictBinary);
    if (st().dest != Dest::Text || st().ch.hidden)
        return;
    const std::optional<QTextImageFormat> f =
        readPicture(m_cur.document(), m_pict, m_pictData, group, charFormat());
    if (!f)
        return;
    if (m_pendingPar)
        breakParagraph();
    flushRun();
    m_cur.insertImage(*f);
}

} // namespace rtf::reading
