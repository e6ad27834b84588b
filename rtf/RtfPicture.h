// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QTextFormat>

#include <optional>
#include <utility>
#include <vector>

class QTextDocument;

// Pictures in RTF ({\pict ...}): read into a document as images, written
// back as pictures. Qt decodes PNG and JPEG here; any other picture is shown
// as a placeholder and keeps its original group, so it is written back as it
// came.
namespace rtf {

// On an image's format: the picture's RTF group as it was read, written back
// while the image is the one read (same name, same size).
constexpr int kPictureGroupProperty = QTextFormat::UserProperty + 2;
// On an image's format: its size in pixels when it was read (QSizeF).
constexpr int kPictureReadSizeProperty = QTextFormat::UserProperty + 3;

// The resource name of the placeholder of a picture Qt cannot decode.
inline constexpr char kPlaceholderName[] = "cramdeck-picture:placeholder";

// Less data than this holds no picture in any of the formats (a Windows
// metafile's header alone is 18 bytes): such a group is dropped.
constexpr int kMinPictureBytes = 18;
// A decoded picture may take at most this many bytes of pixels for each
// byte of its data (PNG's deflate packs about 1000 to 1 at best), and never
// more than kMaxPictureBytes: a header cannot make the reader allocate
// beyond what the input holds.
constexpr qint64 kMaxPixelBytesPerDataByte = 1024;
constexpr qint64 kMaxPictureBytes = qint64(64) << 20;
// No picture is shown larger than 22 inches, as with indents.
constexpr int kMaxPictureTwips = 31680;

// What a \pict group said about its picture.
struct PictureSpec {
    enum Kind { Unknown, Png, Jpeg, Metafile, Mac, Bitmap };
    Kind kind = Unknown;
    int picw = 0, pich = 0;   // metafiles: 0.01 mm; others: pixels
    int goalw = 0, goalh = 0; // twips
    int scalex = 100, scaley = 100;
};

// Pixels of an image in a box at the given size in twips, as the box turns
// a text's points into pixels; and back.
double twipsToImagePixels(double twips);
int imagePixelsToTwips(double px);

// The format that shows the picture in doc (its image added to doc as a
// resource), built on the text format base; group is the picture's RTF
// group. No value when the data is too short to be a picture.
std::optional<QTextImageFormat> readPicture(QTextDocument* doc, const PictureSpec& spec,
                                            const QByteArray& data, const QByteArray& group,
                                            const QTextCharFormat& base);

// The bytes from..to of input as a picture group that is ASCII only: binary
// data (\binN, at the given spans of input) becomes hex and other bytes
// above 126 become \'hh; an ASCII group without \bin comes back unchanged.
QByteArray asciiGroup(const QByteArray& input, qsizetype from, qsizetype to,
                      const std::vector<std::pair<qsizetype, qsizetype>>& binarySpans);

// Appends the picture of the image format f of doc: its original group
// while it is unchanged or cannot be decoded, else the image as PNG. Nothing
// when doc holds no such image.
void writePicture(QByteArray& out, const QTextDocument* doc, const QTextImageFormat& f);

} // namespace rtf
