/*
 * Finds a built-in picture by its key and renders it at the size in which it is shown. `setSource`
 * looks it up and keeps it with its own size; `draw` renders it, then applies colour, offset and
 * disc in that order. The implicit size depends on the picture and on which sides are set, so it
 * is worked out again when the source or the geometry changes.
 */
#include "controls/drawing/PictureView.h"

#include "assets/AssetRegistry.h"

#include <QPainter>
#include <algorithm>
#include <span>

namespace {

std::optional<Picture> lookUp(const QString& source) {
    // Only the first slash divides: "a/b/c" looks for "b/c" in the registry "a".
    if (const qsizetype slash = source.indexOf('/'); slash >= 0) {
        const AssetRegistry* registry = AssetRegistry::named(source.left(slash));
        return registry ? registry->find(source.mid(slash + 1)) : std::nullopt;
    }
    // A glyph hides an icon of the same key.
    const std::optional<Picture> glyph = InterfaceGlyphs.find(source);
    return glyph ? glyph : IconsResource.find(source);
}

void paintOver(QImage& image, const QColor& color) {
    QPainter painter(&image);
    // The picture's alpha stays as a mask for the new colour, which keeps its shape and soft
    // edges.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
}

void addOffset(QImage& image, QVector3D offset) {
    const auto add = [](int channel, float amount) { return std::clamp(channel + qRound(amount), 0, 255); };
    // Without premultiplied alpha the offset acts on the plain channels, and each pixel is one
    // `QRgb`.
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width()))
            pixel = qRgba(add(qRed(pixel), offset.x()), add(qGreen(pixel), offset.y()), add(qBlue(pixel), offset.z()),
                          qAlpha(pixel));
    }
}

QImage discOf(const QImage& image) {
    QImage disc(image.size(), QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // As a brush, the image is cut by the ellipse's antialiased edge.
    painter.setBrush(image);
    painter.drawEllipse(disc.rect());
    return disc;
}

} // namespace

PictureView::PictureView(QQuickItem* parent) : DrawnItem(parent) {
    connect(this, &PictureView::lookChanged, this, &PictureView::redraw);
}

void PictureView::setSource(const QString& source) {
    if (source == m_source)
        return;
    m_source = source;
    m_picture = lookUp(source);
    m_ownSize = m_picture ? m_picture->size() : QSize();
    updateImplicitSize();
    redraw();
    emit sourceChanged();
}

QImage PictureView::draw(QSize pixels) const {
    if (!m_picture)
        return {};
    // Whole-number scaling can lose a thin side: 200 by 1 scaled into 100 by 100 gives a height of
    // 0, raised here to 1.
    QImage image = m_picture->rendered(m_ownSize.scaled(pixels, Qt::KeepAspectRatio).expandedTo({1, 1}));
    if (m_color.alpha() > 0)
        paintOver(image, m_color);
    if (!m_colorOffset.isNull())
        addOffset(image, m_colorOffset);
    return m_round ? discOf(image) : image;
}

void PictureView::componentComplete() {
    DrawnItem::componentComplete();
    updateImplicitSize();
}

void PictureView::geometryChange(const QRectF& now, const QRectF& before) {
    DrawnItem::geometryChange(now, before);
    updateImplicitSize();
}

void PictureView::updateImplicitSize() {
    // Until then it is not known which sides are set.
    if (!isComponentComplete())
        return;
    const QSizeF own = m_ownSize;
    // This case comes first because those below divide by the picture's sides. With only the
    // height set, to 10, a 40 by 20 picture gets an implicit width of 20.
    if (own.isEmpty())
        setImplicitSize(0, 0);
    else if (heightValid() && !widthValid())
        setImplicitSize(height() * own.width() / own.height(), own.height());
    else if (widthValid() && !heightValid())
        setImplicitSize(own.width(), width() * own.height() / own.width());
    else
        setImplicitSize(own.width(), own.height());
}
