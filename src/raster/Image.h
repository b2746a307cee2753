#pragma once

#include <QRect>
#include <QSize>
#include <QtGui/qrgb.h>
#include <cstddef>
#include <memory>

class QImage;

/// A picture of 0xAARRGGBB pixels with straight alpha, in rows without padding.
///
/// An image is a value: copies share their pixels until one of them is written to. Making one throws
/// std::invalid_argument for a side below 1, and std::bad_alloc when it is too large.
class Image {
public:
    /// An opaque image has alpha 255 everywhere.
    enum class Kind { Opaque, Transparent };

    /// The null image, of size 0 x 0.
    Image() = default;
    Image(QSize size, Kind kind, QRgb fill);

    static Image opaque(QSize size, QRgb colour) { return {size, Kind::Opaque, colour}; }
    static Image transparent(QSize size, QRgb fill = 0) { return {size, Kind::Transparent, fill}; }
    /// For a caller that goes on to write every pixel.
    static Image uninitialised(QSize size, Kind kind);
    /// Transparent in kind when the format has an alpha channel. A null QImage gives the null image.
    static Image fromQImage(const QImage& source);

    /// Shares the pixels and keeps them alive; later writes to either side do not show in the other.
    QImage toQImage() const;

    bool isNull() const { return !m_pixels; }
    int width() const { return isNull() ? 0 : m_size.width(); }
    int height() const { return isNull() ? 0 : m_size.height(); }
    QSize size() const { return {width(), height()}; }
    QRect rect() const { return {QPoint(), size()}; }
    Kind kind() const { return m_kind; }
    bool isOpaque() const { return m_kind == Kind::Opaque; }

    QRgb pixel(int x, int y) const { return row(y)[x]; }
    const QRgb* row(int y) const { return m_pixels.get() + std::ptrdiff_t{y} * m_size.width(); }
    /// Takes a private copy first if the pixels are shared, so call it once before handing rows to threads.
    QRgb* writableRow(int y);
    void setPixel(int x, int y, QRgb colour);

    /// The same pixels, shared, in an image that is transparent in kind.
    Image asTransparent() const&;
    Image asTransparent() &&;

    /// Whether writing would have to copy the pixels first.
    bool isShared() const { return m_pixels.use_count() > 1; }
    /// Whether both are copies of one image: a test of identity that reads no pixel.
    bool sharesPixelsWith(const Image& other) const { return m_pixels == other.m_pixels; }
    /// Equal in size, kind and every pixel.
    bool operator==(const Image& other) const;

private:
    std::shared_ptr<QRgb> m_pixels;
    QSize m_size;
    Kind m_kind = Kind::Transparent;
};
