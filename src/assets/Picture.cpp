/*
 * Loads and draws artwork from a file path, taking one of two routes that isVector() chooses: an
 * SVG renderer or a decoded bitmap. No pixels are kept between calls, so each use reads the file
 * again. Sized images go through rendered(), while paint() draws straight onto the caller's
 * painter.
 */
#include "assets/Picture.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <stdexcept>

namespace {

[[noreturn]] void failToRead(const QString& file) {
    throw std::runtime_error("Cannot read the picture " + file.toStdString());
}

/// Parsed anew for each use, since a renderer cannot be shared between threads.
class Vector : public QSvgRenderer {
public:
    explicit Vector(const QString& file) : QSvgRenderer(file) {
        if (!isValid())
            failToRead(file);
    }
};

} // namespace

Picture::Picture(QString file) : m_file(std::move(file)) {}

QSize Picture::size() const {
    const QSize size = isVector() ? Vector(m_file).defaultSize() : QImageReader(m_file).size();
    // An unreadable file gives QSize(-1, -1), which counts as empty too.
    if (size.isEmpty())
        failToRead(m_file);
    return size;
}

// The match is case-sensitive: art.SVG takes the bitmap route.
bool Picture::isVector() const {
    return m_file.endsWith(".svg");
}

Image Picture::image() const {
    return isVector() ? image(size()) : Image::fromQImage(bitmap());
}

Image Picture::image(QSize size) const {
    return Image::fromQImage(rendered(size));
}

QImage Picture::rendered(QSize size) const {
    if (size.isEmpty())
        throw std::invalid_argument("A picture needs at least one pixel");
    // Proportions are not kept: 100x50 asked for at 30x30 is squeezed across.
    QImage pixels = isVector() ? QImage(size, QImage::Format_ARGB32_Premultiplied)
                               : bitmap().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // bitmap() has already thrown for an unreadable file, so null here means that no memory was
    // had.
    if (pixels.isNull())
        throw std::bad_alloc();
    if (isVector()) {
        // A new QImage holds uninitialised memory, which would show through wherever the drawing
        // leaves gaps.
        pixels.fill(Qt::transparent);
        QPainter painter(&pixels);
        Vector(m_file).render(&painter, pixels.rect());
    } else if (pixels.hasAlphaChannel()) {
        pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    return pixels;
}

void Picture::paint(QPainter& painter, const QRectF& target) const {
    painter.save();
    if (isVector()) {
        // Tiles draw past their edges. A turned clip would give every other picture a jagged outline.
        if (!painter.transform().isRotating())
            painter.setClipRect(target.toAlignedRect(), Qt::IntersectClip);
        Vector(m_file).render(&painter, target);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, bitmap());
    }
    // Gives the caller back its own clip and render hints.
    painter.restore();
}

QImage Picture::bitmap() const {
    QImage pixels(m_file);
    if (pixels.isNull())
        failToRead(m_file);
    return pixels;
}
