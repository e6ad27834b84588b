// SPDX-License-Identifier: GPL-3.0-or-later
// Draws an SVG icon into a square PNG of the given size, for desktops and
// menus that show bitmap icons only. Runs at build time.
//   cramdeck-render-icon IN.svg SIZE OUT.png
// OUT.argb instead holds the bare premultiplied pixels, row by row, for the
// program itself: taken up without any image reader.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    // Paths on an image need no window system, so no application object.
    const int size = argc == 4 ? QByteArray(argv[2]).toInt() : 0;
    if (size <= 0 || size > 4096) {
        std::fprintf(stderr, "usage: cramdeck-render-icon IN.svg SIZE OUT.png\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "cramdeck-render-icon: cannot read %s\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    p.end();
    const QString out = QString::fromLocal8Bit(argv[3]);
    if (out.endsWith(QLatin1String(".argb"))) {
        QFile f(out);
        const auto bytes = qint64(image.sizeInBytes());
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes) {
            std::fprintf(stderr, "cramdeck-render-icon: cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    if (!image.save(out, "PNG")) {
        std::fprintf(stderr, "cramdeck-render-icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
