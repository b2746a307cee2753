/*
 * Turns images into row readers and readers back into images, with the bands of a picture computed
 * in parallel.
 */
#include "raster/Layer.h"

#include "raster/Parallel.h"

#include <stdexcept>

Layer::Layer(Image image) : Layer(image.size(), image.kind(), [image](int y, QRgb*) { return image.row(y); }) {
    // Keeping the image lets the conversion back return it without a pass over the rows.
    m_computed = std::move(image);
}

Layer::Layer(QSize size, Image::Kind kind, Reader reader) : m_size(size), m_kind(kind), m_reader(std::move(reader)) {
    if (size.isEmpty())
        throw std::invalid_argument("A layer needs a width and a height of at least 1");
}

Layer::operator Image() const {
    if (!m_computed.isNull())
        return m_computed;
    Image image = Image::uninitialised(m_size, m_kind);
    forEachBand(m_size, [&](int top, int bottom) {
        // A copy for each band keeps the scratch rows of concurrent readers apart.
        const Reader read = reader();
        for (int y = top; y < bottom; ++y) {
            QRgb* row = image.writableRow(y);
            // The reader may have answered with memory of its own, so the row is copied unless it
            // is already in place.
            inBuffer(read(y, row), row, width());
        }
    });
    return image;
}

Layer mapRows(const Layer& source, Image::Kind kind, std::function<void(const QRgb* from, QRgb* to, int count)> step) {
    // Tables can be large, so the copies of the reader share the step.
    auto shared = std::make_shared<const decltype(step)>(std::move(step));
    // The source may fill `buffer` itself, and then the step runs in place.
    return {source.size(), kind, [read = source.reader(), shared, width = source.width()](int y, QRgb* buffer) {
                (*shared)(read(y, buffer), buffer, width);
                return buffer;
            }};
}
