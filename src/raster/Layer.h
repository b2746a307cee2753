#pragma once

#include "raster/Image.h"

#include <algorithm>
#include <functional>

/// A picture whose rows are computed when they are asked for.
///
/// Steps that take and give layers run fused, in one pass over the rows and with no image between them; each still
/// stores 8 bits. An image converts to a layer for free, and a layer is computed when it converts to an image. So keep
/// a costly result that is read twice in an `Image`. A layer holds on to the images that it reads.
class Layer {
public:
    /// Gives row `y`: in `buffer`, which has room for it, or in memory that lasts until the next call.
    /// Each thread works with a copy of its own, so a reader may keep scratch rows.
    using Reader = std::function<const QRgb*(int y, QRgb* buffer)>;

    /// Both throw std::invalid_argument for a side below 1.
    Layer(Image image);
    Layer(QSize size, Image::Kind kind, Reader reader);

    operator Image() const;

    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    QSize size() const { return m_size; }
    QRect rect() const { return {QPoint(), m_size}; }
    Image::Kind kind() const { return m_kind; }
    bool isOpaque() const { return m_kind == Image::Kind::Opaque; }
    Reader reader() const { return m_reader; }

private:
    QSize m_size;
    Image::Kind m_kind;
    Reader m_reader;
    Image m_computed;
};

/// Makes a row that a reader has given lie in the buffer.
inline QRgb* inBuffer(const QRgb* row, QRgb* buffer, int count) {
    if (row != buffer)
        std::copy_n(row, count, buffer);
    return buffer;
}

/// A step that makes each row from the same row of the source. `from` and `to` may be the same memory.
Layer mapRows(const Layer& source, Image::Kind kind, std::function<void(const QRgb* from, QRgb* to, int count)> step);

/// A step that makes each pixel from the same pixel of the source.
template <class Step>
Layer mapPixels(const Layer& source, Image::Kind kind, Step step) {
    return mapRows(source, kind, [step](const QRgb* from, QRgb* to, int count) {
        for (int x = 0; x < count; ++x)
            to[x] = step(from[x]);
    });
}
