// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures every program links: each one drawn from its SVG at the size
// asked for, so buttons stay sharp at any scale.
#include "DeferredIcon.h"
#include "WindowKit.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

QStringList sourceIcons()
{
    return QDir(QStringLiteral(CRAMDECK_ICON_DIR)).entryList({QStringLiteral("*.svg")}, QDir::Files);
}

} // namespace

TEST(Icons, EveryPictureIsCompiledInAndDrawsSharplyAtDoubleScale)
{
    const QStringList files = sourceIcons();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const QString name = file.chopped(4);
        SCOPED_TRACE(name.toStdString());
        const QString path = QStringLiteral(":/icons/") + file;
        ASSERT_TRUE(QFile::exists(path)) << "not compiled in";
        EXPECT_TRUE(QSvgRenderer(path).isValid());

        const QIcon icon = cramdeckIcon(name);
        for (qreal ratio : {1.0, 2.0}) {
            const QPixmap pm = icon.pixmap(QSize(32, 32), ratio);
            // Drawn at the device size, not scaled up from a small bitmap.
            EXPECT_EQ(pm.size(), QSize(32, 32) * ratio);
            const QImage img = pm.toImage();
            // A rounded tile: clear corner, solid middle.
            EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
            EXPECT_EQ(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255);
        }
    }
}

// The pictures are parsed when first drawn; they must come out exactly as Qt
// draws the same file itself, at every size, scale and mode.
TEST(Icons, DeferredPicturesDrawExactlyAsQtsOwn)
{
    for (const QString& file : sourceIcons()) {
        SCOPED_TRACE(file.toStdString());
        const QString path = QStringLiteral(":/icons/") + file;
        const QIcon own(path);
        const QIcon deferred = deferredSvgIcon(path);
        EXPECT_FALSE(deferred.isNull());
        EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
        for (int side : {16, 32, 49, 128}) {
            const QSize size(side, side);
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                EXPECT_EQ(deferred.actualSize(size, mode), own.actualSize(size, mode));
                for (qreal ratio : {1.0, 1.5, 2.0}) {
                    const QPixmap a = deferred.pixmap(size, ratio, mode);
                    const QPixmap b = own.pixmap(size, ratio, mode);
                    EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio()) << side << " " << ratio;
                    EXPECT_EQ(a.toImage(), b.toImage()) << side << " " << ratio << " " << mode;
                }
                // Drawn by a painter into an area larger than the picture.
                QImage pa(side + 7, side + 3, QImage::Format_ARGB32_Premultiplied);
                QImage pb = pa;
                pa.fill(Qt::transparent);
                pb.fill(Qt::transparent);
                {
                    QPainter p(&pa);
                    deferred.paint(&p, pa.rect(), Qt::AlignCenter, mode);
                }
                {
                    QPainter p(&pb);
                    own.paint(&p, pb.rect(), Qt::AlignCenter, mode);
                }
                EXPECT_EQ(pa, pb) << side << " " << mode;
            }
        }
    }
    const QString missing = QStringLiteral(":/icons/no-such-picture.svg");
    EXPECT_EQ(deferredSvgIcon(missing).isNull(), QIcon(missing).isNull());
    EXPECT_TRUE(deferredSvgIcon(missing).pixmap(QSize(16, 16)).isNull());
}

// A window's icon is handed to the window system as bitmaps at a few sizes;
// the ones drawn ahead at build time must be the very pictures the SVG gives.
TEST(Icons, WindowIconDrawnAheadIsTheSvgPicture)
{
    const QIcon own(QStringLiteral(":/icons/cramdeck.svg"));
    const QIcon window = cramdeckWindowIcon();
    EXPECT_EQ(window.availableSizes(), own.availableSizes());
    for (int side : {16, 24, 32, 48, 64, 128}) {
        for (qreal ratio : {1.0, 2.0}) {
            const QSize size(side, side);
            const QPixmap a = window.pixmap(size, ratio);
            const QPixmap b = own.pixmap(size, ratio);
            ASSERT_FALSE(a.isNull()) << side << " " << ratio;
            EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio()) << side << " " << ratio;
            EXPECT_EQ(a.toImage().convertToFormat(QImage::Format_ARGB32),
                      b.toImage().convertToFormat(QImage::Format_ARGB32))
                << side << " " << ratio;
        }
    }
    EXPECT_EQ(window.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage(),
              own.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage());
}
