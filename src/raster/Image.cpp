/*
 * Holds pixels behind a shared pointer and copies them only when a shared image is about to be
 * written. Writes through the constructor, the QImage import and `setPixel` force alpha to 255 for
 * the opaque kind, whereas code that writes through `writableRow` has to keep that rule itself.
 * QImages made here hold an owner of the pixels, so they take part in the same sharing.
 */
#include "raster/Image.h"

#include "raster/Parallel.h"
#include "raster/PixelMemory.h"

#include <QImage>
#include <algorithm>

namespace {

QRgb forcedBits(Image::Kind kind) {
    return kind == Image::Kind::Opaque ? 0xFF000000 : 0;
}

} // namespace

Image::Image(QSize size, Kind kind, QRgb fill) : Image(uninitialised(size, kind)) {
    forEachRow(size, [&](int y) { std::fill_n(writableRow(y), size.width(), fill | forcedBits(kind)); });
}

Image Image::uninitialised(QSize size, Kind kind) {
    Image image;
    image.m_pixels = std::static_pointer_cast<QRgb>(allocatePixels(size, sizeof(QRgb)));
    image.m_size = size;
    image.m_kind = kind;
    return image;
}

Image Image::fromQImage(const QImage& source) {
    if (source.isNull())
        return {};
    const Kind kind = source.hasAlphaChannel() ? Kind::Transparent : Kind::Opaque;
    // Both formats store straight alpha in 32 bits, so a premultiplied source is converted back
    // before its pixels are copied.
    const QImage straight = source.convertToFormat(kind == Kind::Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    // The source was not null, so a null result means that the conversion found no memory.
    if (straight.isNull())
        throw std::bad_alloc();

    Image image = uninitialised(source.size(), kind);
    const QRgb forced = forcedBits(kind);
    forEachRow(image.size(), [&](int y) {
        const auto* from = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        std::transform(from, from + image.width(), image.writableRow(y), [=](QRgb pixel) { return pixel | forced; });
    });
    return image;
}

QImage Image::toQImage() const {
    if (isNull())
        return {};
    const auto release = [](void* keeper) { delete static_cast<Image*>(keeper); };
    // The copy of this image raises the use count until the last QImage lets go, so a later
    // `writableRow` leaves these pixels alone. Passing the bytes as const makes QImage copy them
    // before it writes.
    return {reinterpret_cast<const uchar*>(row(0)),
            width(),
            height(),
            qsizetype{width()} * qsizetype{sizeof(QRgb)},
            isOpaque() ? QImage::Format_RGB32 : QImage::Format_ARGB32,
            release,
            new Image(*this)};
}

// Pointers from `row` that were taken before a copy still point to the old pixels, so fetch them
// again afterwards.
QRgb* Image::writableRow(int y) {
    if (isShared()) {
        Image own = uninitialised(m_size, m_kind);
        forEachRow(m_size, [&](int line) { std::copy_n(row(line), width(), own.writableRow(line)); });
        m_pixels = std::move(own.m_pixels);
    }
    return m_pixels.get() + std::ptrdiff_t{y} * m_size.width();
}

void Image::setPixel(int x, int y, QRgb colour) {
    writableRow(y)[x] = colour | forcedBits(m_kind);
}

Image Image::asTransparent() const& {
    return Image(*this).asTransparent();
}

Image Image::asTransparent() && {
    // Only the kind changes: alpha 255 is as valid in a transparent image.
    m_kind = Kind::Transparent;
    return std::move(*this);
}

bool Image::operator==(const Image& other) const {
    if (size() != other.size() || m_kind != other.m_kind)
        return false;
    // Rows have no padding, so `row(height())` is the end of one unbroken range. Colours under an
    // alpha of 0 count too.
    return sharesPixelsWith(other) || std::equal(row(0), row(height()), other.row(0));
}
