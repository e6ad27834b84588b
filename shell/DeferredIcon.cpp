// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeferredIcon.h"

#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Passes every request on to the icon Qt makes from the file, made at the
// first request. Copies share that icon, so it is parsed once.
class DeferredSvgEngine : public QIconEngine {
public:
    DeferredSvgEngine(const QString& path, const QString& pixmapPattern, std::vector<int> sides)
        : m_shared(std::make_shared<Shared>(Shared{path, pixmapPattern, std::move(sides), QIcon(), false}))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // Also serves a scaled request, which arrives here with the size in device
    // pixels, as it does for Qt's own SVG icons.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Normal && state == QIcon::Off && drawnAhead(size))
            return drawnAheadPixmap(size.width());
        return real().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The pictures are square, so a square drawn ahead fills the request.
        if (drawnAhead(size))
            return size;
        return real().actualSize(size, mode, state);
    }
    // None, as for Qt's own SVG icons: a window system then asks for its
    // usual sizes, which are the ones drawn ahead.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }
    QString iconName() override { return real().name(); }
    // A missing file makes a null icon, as Qt's own would be; asking the
    // compiled-in resources costs no parse.
    bool isNull() override { return !QFile::exists(m_shared->path); }
    QString key() const override { return QStringLiteral("cramdeck-deferred-svg"); }
    QIconEngine* clone() const override { return new DeferredSvgEngine(*this); }

private:
    struct Shared {
        QString path;
        QString pattern;
        std::vector<int> sides;
        QIcon icon;
        bool made;
    };
    DeferredSvgEngine(const DeferredSvgEngine& other) : QIconEngine(other), m_shared(other.m_shared) {}

    bool drawnAhead(const QSize& size) const
    {
        const std::vector<int>& s = m_shared->sides;
        return size.width() == size.height() && std::find(s.begin(), s.end(), size.width()) != s.end();
    }

    // The bare pixels: an image file would go through the image readers,
    // which load every image format plug-in to ask each about the file.
    QPixmap drawnAheadPixmap(int side) const
    {
        QFile f(m_shared->pattern.arg(side));
        if (!f.open(QIODevice::ReadOnly))
            return QPixmap();
        const QByteArray bytes = f.readAll();
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        if (bytes.size() != image.sizeInBytes())
            return QPixmap();
        std::memcpy(image.bits(), bytes.constData(), size_t(bytes.size()));
        return QPixmap::fromImage(std::move(image));
    }

    QIcon& real()
    {
        if (!m_shared->made) {
            m_shared->icon = QIcon(m_shared->path);
            m_shared->made = true;
        }
        return m_shared->icon;
    }

    std::shared_ptr<Shared> m_shared;
};

} // namespace

QIcon deferredSvgIcon(const QString& path)
{
    return QIcon(new DeferredSvgEngine(path, QString(), {}));
}

QIcon deferredSvgIcon(const QString& path, const QString& pixmapPattern, std::vector<int> sides)
{
    return QIcon(new DeferredSvgEngine(path, pixmapPattern, std::move(sides)));
}
