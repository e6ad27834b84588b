// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures a document holds, as the box shows them.
#include "RtfPicture.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <vector>

namespace rtftest {

struct ShownPicture {
    QSizeF size; // pixels in the box
    QString name;
    QImage image; // the resource behind it
    QByteArray group;
};

inline std::vector<ShownPicture> pictures(const QTextDocument& doc)
{
    std::vector<ShownPicture> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat())
                continue;
            const QTextImageFormat img = f.charFormat().toImageFormat();
            for (QChar c : f.text())
                if (c == QChar::ObjectReplacementCharacter)
                    out.push_back(
                        {QSizeF(img.width(), img.height()), img.name(),
                         doc.resource(QTextDocument::ImageResource, QUrl(img.name())).value<QImage>(),
                         img.property(rtf::kPictureGroupProperty).toByteArray()});
        }
    return out;
}

// Two images with the same pixels, whatever their storage format.
inline bool samePixels(const QImage& a, const QImage& b)
{
    return !a.isNull() &&
           a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

inline QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A small picture with a different colour in every pixel.
inline QImage patternImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(
                x, y, qRgb(x * 255 / std::max(1, w - 1), y * 255 / std::max(1, h - 1), (x * 7 + y) % 256));
    return image;
}

inline QByteArray hexOf(const QByteArray& bytes)
{
    return bytes.toHex();
}

inline quint32 crc32(const QByteArray& bytes)
{
    quint32 c = 0xFFFFFFFFu;
    for (char ch : bytes) {
        c ^= static_cast<unsigned char>(ch);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A small real PNG whose header claims another size, its checksum right.
inline QByteArray pngClaiming(quint32 w, quint32 h)
{
    QByteArray png = encoded(patternImage(4, 4), "PNG");
    // Signature, then the IHDR chunk: length, type, width, height, ...
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char(w >> (24 - 8 * i));
        png[20 + i] = char(h >> (24 - 8 * i));
    }
    const quint32 crc = crc32(png.mid(12, 17));
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char(crc >> (24 - 8 * i));
    return png;
}

// A small real JPEG whose frame header claims another size.
inline QByteArray jpegClaiming(quint16 w, quint16 h)
{
    QByteArray jpeg = encoded(patternImage(4, 4), "JPEG");
    const qsizetype sof = jpeg.indexOf("\xff\xc0");
    if (sof < 0)
        return jpeg;
    jpeg[sof + 5] = char(h >> 8);
    jpeg[sof + 6] = char(h);
    jpeg[sof + 7] = char(w >> 8);
    jpeg[sof + 8] = char(w);
    return jpeg;
}

// The box's size of a length in twips.
inline double px(int twips)
{
    return rtf::twipsToImagePixels(twips);
}

} // namespace rtftest
