// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfPicture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace rtf {

namespace {

// The dots per inch a box's text is laid out at: the screen's logical DPI,
// as Qt takes it for fonts, or 96 without a screen.
double boxDpi()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* s = QGuiApplication::primaryScreen())
            return std::max(1, qRound(s->logicalDotsPerInchY()));
    return 96;
}

constexpr int kHexLine = 128; // hex digits per line of a written picture

void appendHex(QByteArray& out, const char* data, qsizetype size)
{
    static const char digits[] = "0123456789abcdef";
    out.reserve(out.size() + size * 2 + size / (kHexLine / 2) * 2 + 2);
    for (qsizetype i = 0; i < size; ++i) {
        if (i % (kHexLine / 2) == 0)
            out += "\r\n";
        const auto b = static_cast<unsigned char>(data[i]);
        out += digits[b >> 4];
        out += digits[b & 15];
    }
}

// PNG and JPEG within the bounds on decoded size; a null image otherwise.
QImage decode(const QByteArray& data, const char* format)
{
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {};
    const qint64 pixelBytes = qint64(size.width()) * size.height() * 4;
    if (pixelBytes > kMaxPictureBytes || pixelBytes > kMaxPixelBytesPerDataByte * data.size())
        return {};
    reader.setAllocationLimit(int(kMaxPictureBytes >> 20));
    QImage image = reader.read();
    if (image.size() != size)
        return {};
    return image;
}

// One grey picture frame for every picture that cannot be shown; the format
// stretches it to the picture's size, so its memory does not grow with it.
void addPlaceholder(QTextDocument* doc)
{
    const QUrl name(QString::fromLatin1(kPlaceholderName));
    if (doc->resource(QTextDocument::ImageResource, name).isValid())
        return;
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(QColor(0xe4, 0xe4, 0xe4));
    QPainter p(&image);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 2));
    p.drawRect(1, 1, 46, 46);
    p.drawLine(1, 1, 47, 47);
    p.drawLine(1, 47, 47, 1);
    p.end();
    doc->addResource(QTextDocument::ImageResource, name, image);
}

// The picture's natural size in twips: its goal, else its stored size in
// the units of its kind, else the decoded image's pixels at 96 dpi.
double naturalTwips(int goal, int stored, PictureSpec::Kind kind, int imagePixels)
{
    if (goal > 0)
        return goal;
    if (stored > 0) {
        switch (kind) {
        case PictureSpec::Metafile:
            return stored * 1440.0 / 2540.0; // hundredths of a millimetre
        case PictureSpec::Mac:
            return stored * 20.0; // QuickDraw pixels are points
        default:
            return stored * 15.0;
        }
    }
    if (imagePixels > 0)
        return imagePixels * 15.0;
    return 1440; // nothing said: an inch
}

double shownTwips(double natural, int scale)
{
    const double t = natural * std::clamp(scale > 0 ? scale : 100, 1, 100000) / 100.0;
    return std::clamp(t, 1.0, double(kMaxPictureTwips));
}

} // namespace

double twipsToImagePixels(double twips)
{
    return twips * boxDpi() / 1440.0;
}

int imagePixelsToTwips(double px)
{
    // Sizes from elsewhere may be absurd; the number written stays an int.
    return int(std::lround(std::clamp(px * 1440.0 / boxDpi(), 0.0, 1e9)));
}

std::optional<QTextImageFormat> readPicture(QTextDocument* doc, const PictureSpec& spec,
                                            const QByteArray& data, const QByteArray& group,
                                            const QTextCharFormat& base)
{
    if (data.size() < kMinPictureBytes)
        return std::nullopt;
    // Data that does not start like its kind is left to the placeholder
    // without asking the decoders, which would only complain.
    QImage image;
    if (spec.kind == PictureSpec::Png && data.startsWith("\x89PNG\r\n\x1a\n"))
        image = decode(data, "png");
    else if (spec.kind == PictureSpec::Jpeg && data.startsWith("\xff\xd8"))
        image = decode(data, "jpeg");

    QTextImageFormat f;
    f.merge(base);
    QString name;
    if (image.isNull()) {
        addPlaceholder(doc);
        name = QString::fromLatin1(kPlaceholderName);
    } else {
        // Named by content: the same picture twice is kept once.
        name = QStringLiteral("cramdeck-picture:") +
               QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
        doc->addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
    const double w = shownTwips(naturalTwips(spec.goalw, spec.picw, spec.kind, image.width()), spec.scalex);
    const double h = shownTwips(naturalTwips(spec.goalh, spec.pich, spec.kind, image.height()), spec.scaley);
    f.setName(name);
    f.setWidth(twipsToImagePixels(std::round(w)));
    f.setHeight(twipsToImagePixels(std::round(h)));
    f.setProperty(kPictureGroupProperty, group);
    f.setProperty(kPictureReadSizeProperty, QSizeF(f.width(), f.height()));
    return f;
}

QByteArray asciiGroup(const QByteArray& input, qsizetype from, qsizetype to,
                      const std::vector<std::pair<qsizetype, qsizetype>>& binarySpans)
{
    QByteArray out;
    out.reserve(to - from);
    qsizetype at = from;
    auto copyAscii = [&](qsizetype end) {
        static const char digits[] = "0123456789abcdef";
        for (; at < end; ++at) {
            const auto c = static_cast<unsigned char>(input[at]);
            if (c < 0x7F) {
                out += char(c);
            } else {
                out += "\\'";
                out += digits[c >> 4];
                out += digits[c & 15];
            }
        }
    };
    for (const auto& [dataStart, dataEnd] : binarySpans) {
        const qsizetype word = input.lastIndexOf("\\bin", dataStart);
        if (word < at || dataEnd > to)
            continue;
        copyAscii(word);
        // The hex follows a blank, so no digit joins a control word before.
        out += ' ';
        appendHex(out, input.constData() + dataStart, dataEnd - dataStart);
        out += "\r\n";
        at = dataEnd;
    }
    copyAscii(to);
    return out;
}

void writePicture(QByteArray& out, const QTextDocument* doc, const QTextImageFormat& f)
{
    const QByteArray group = f.property(kPictureGroupProperty).toByteArray();
    const bool placeholder = f.name() == QLatin1String(kPlaceholderName);
    const bool asRead = f.property(kPictureReadSizeProperty).toSizeF() == QSizeF(f.width(), f.height());
    if (!group.isEmpty() && (placeholder || asRead)) {
        out += group;
        return;
    }
    if (placeholder)
        return;
    const QVariant res = doc->resource(QTextDocument::ImageResource, QUrl(f.name()));
    const QImage image =
        res.typeId() == QMetaType::QPixmap ? res.value<QPixmap>().toImage() : res.value<QImage>();
    if (image.isNull())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return;
    // An image without a size of its own is shown at its pixels.
    const double w = f.width() > 0 ? f.width() : image.width() / image.devicePixelRatio();
    const double h = f.height() > 0 ? f.height() : image.height() / image.devicePixelRatio();
    out += "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
           QByteArray::number(image.height()) + "\\picwgoal" + QByteArray::number(imagePixelsToTwips(w)) +
           "\\pichgoal" + QByteArray::number(imagePixelsToTwips(h));
    appendHex(out, png.constData(), png.size());
    out += "\r\n}";
}

} // namespace rtf
