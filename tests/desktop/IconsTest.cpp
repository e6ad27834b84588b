// The pictures every program links: each one drawn from its SVG at the size
// asked for, so buttons stay sharp at any scale.
#include "WindowKit.h"

#include <QDir>
#include <QIcon>
#include <QImage>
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
