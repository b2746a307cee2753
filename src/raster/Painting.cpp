/*
 * Lets a QPainter draw straight into an image's own pixels.
 */
#include "raster/Painting.h"

#include <QImage>
#include <QPainter>

void paintOn(Image& target, const std::function<void(QPainter&)>& paint) {
    // `writableRow(0)` separates shared pixels before the surface wraps them. Rows of 4-byte
    // pixels without padding meet the 32-bit row alignment that this constructor expects.
    QImage surface(reinterpret_cast<uchar*>(target.writableRow(0)), target.width(), target.height(),
                   target.isOpaque() ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    QPainter painter(&surface);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    paint(painter);
}

Image painted(QSize size, const std::function<void(QPainter&)>& paint) {
    Image image = Image::transparent(size);
    paintOn(image, paint);
    return image;
}
