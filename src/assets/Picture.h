#pragma once

#include "raster/Image.h"

#include <QImage>
#include <QString>

class QPainter;

/// A piece of built-in artwork, vector or bitmap: a cheap value that decodes only when asked, on any thread.
class Picture {
public:
    /// An SVG, PNG or JPEG file. Using a picture whose file cannot be read throws std::runtime_error.
    explicit Picture(QString file);

    /// The picture's own size.
    QSize size() const;
    bool isVector() const;

    /// Fresh pixels at the picture's own size.
    Image image() const;
    /// Fresh pixels, stretched to the size. A vector is drawn at that size, never enlarged as a bitmap.
    Image image(QSize size) const;
    /// The same as premultiplied pixels, ready for a painter or the screen.
    QImage rendered(QSize size) const;

    /// Stretches the picture over the rectangle. The painter's opacity acts on each shape of a vector separately.
    void paint(QPainter& painter, const QRectF& target) const;

    bool operator==(const Picture&) const = default;

private:
    QImage bitmap() const;

    QString m_file;
};
