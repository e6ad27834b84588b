// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QTextFormat>

// What the RTF reader and writer agree on beyond Qt's own formats.
namespace rtf {

// The \fcharset of a run's font, kept on its character format so it is
// written back unchanged.
constexpr int kCharsetProperty = QTextFormat::UserProperty + 1;

// Tab stops: RTF counts twips, Qt's tab positions count pixels at 96 dpi.
inline double twipsToTabPixels(int twips)
{
    return twips / 15.0;
}
inline int tabPixelsToTwips(double px)
{
    return int(px * 15.0 + (px < 0 ? -0.5 : 0.5));
}
// Margins and indents are counted the same way.
inline double twipsToPixels(int twips)
{
    return twips / 15.0;
}
inline int pixelsToTwips(double px)
{
    return tabPixelsToTwips(px);
}

// A paragraph alignment as the box reports it: 0 left, 1 right, 2 centre,
// 3 justified.
inline int alignmentCode(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return 2;
    if (a & Qt::AlignJustify)
        return 3;
    if (a & (Qt::AlignRight | Qt::AlignTrailing))
        return 1;
    return 0;
}

// The text a list in this format shows before its item number (counting
// from 1), as QTextList::itemText gives it, without looking the item up.
QString listItemText(const QTextListFormat& format, int number,
                     Qt::LayoutDirection direction = Qt::LeftToRight);

// The Windows code page that a \fcharset value stands for, or 0 when the
// charset says "use the document's code page".
int codePageForCharset(int charset);

} // namespace rtf
