/*
 * Fits an image by changing one of two rectangles: `Fit` narrows the target in the item, `Cover`
 * the source in the image.
 */
#include "controls/drawing/ImageView.h"

namespace {

QRectF fittedInto(const QRectF& box, QSizeF shape) {
    QRectF fitted({}, shape.scaled(box.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(box.center());
    return fitted;
}

} // namespace

ImageView::ImageView(QQuickItem* parent) : TextureItem(parent) {
    // The mode changes only the rectangles, so the bitmap needs no new upload.
    connect(this, &ImageView::fillModeChanged, this, &QQuickItem::update);
}

void ImageView::setImage(const Image& image) {
    if (image.sharesPixelsWith(m_image))
        return;
    m_image = image;
    setBitmap(image.toQImage());
    setImplicitSize(image.width(), image.height());
    emit imageChanged();
}

QRectF ImageView::targetRect() const {
    return m_fillMode == Fit ? fittedInto(boundingRect(), m_image.size()) : boundingRect();
}

QRectF ImageView::sourceRect() const {
    // A square item shows the middle 300 by 300 of a 400 by 300 image, from x = 50.
    return m_fillMode == Cover ? fittedInto(m_image.rect(), size()) : m_image.rect();
}
