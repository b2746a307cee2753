/*
 * Places an image on a canvas by mapping each canvas pixel back into the source. A source that
 * shows much smaller is first averaged down, so that four neighbouring pixels are enough for a
 * sample. Each canvas pixel then takes a bilinear sample, whose alpha is scaled by how much of the
 * pixel's footprint lies on the picture, which smooths the edges.
 */
#include "raster/Resample.h"
#include "raster/Rounding.h"

#include <QTransform>

namespace {

/// The bilinear sample at a point, with edge pixels continued, and its alpha scaled by `cover`.
QRgb sample(const Image& source, double x, double y, float cover) {
    // Pixel centres lie at halves: an x of 2.75 becomes column 2.25, which takes 0.75 of pixel 2
    // and 0.25 of pixel 3. The clamp continues the edge pixels.
    const double column = std::clamp(x - 0.5, 0.0, source.width() - 1.0);
    const double line = std::clamp(y - 0.5, 0.0, source.height() - 1.0);
    const int left = static_cast<int>(column);
    const int top = static_cast<int>(line);
    const int right = std::min(left + 1, source.width() - 1);
    const int bottom = std::min(top + 1, source.height() - 1);
    const auto across = static_cast<float>(column - left);
    const auto down = static_cast<float>(line - top);

    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;
    const auto add = [&](QRgb pixel, float share) {
        // Weighting colours by alpha keeps the hidden colour of clear pixels out of the mix;
        // dividing by the alpha sum below makes them straight again.
        const float weight = share * qAlpha(pixel);
        red += weight * qRed(pixel);
        green += weight * qGreen(pixel);
        blue += weight * qBlue(pixel);
        alpha += weight;
    };
    add(source.pixel(left, top), (1 - across) * (1 - down));
    add(source.pixel(right, top), across * (1 - down));
    add(source.pixel(left, bottom), (1 - across) * down);
    add(source.pixel(right, bottom), across * down);
    // Four clear pixels have no colour to recover, and dividing would be by zero.
    if (alpha <= 0)
        return 0;
    const auto whole = [](float value) { return static_cast<int>(value + 0.5F); }; // NOLINT: never negative
    return qRgba(whole(red / alpha), whole(green / alpha), whole(blue / alpha), whole(alpha * cover));
}

/// How much of a canvas pixel, `footprint` source pixels wide around `centre`, lies within 0..length.
double coverage(double centre, double footprint, int length) {
    const double from = centre - footprint / 2;
    const double to = centre + footprint / 2;
    if (from >= 0 && to <= length)
        return 1;
    // A centre of 0.25 with a footprint of 1 spans -0.25..0.75, so 0.75 is covered. A span wholly
    // outside gives a negative overlap, which becomes 0.
    return std::max(0.0, std::min<double>(to, length) - std::max(from, 0.0)) / footprint;
}

/// The size at which the source shows, if that is clearly smaller: bilinear samples would skip pixels of it.
QSize sampledSize(QSize size, const QTransform& placement) {
    const auto side = [](int length, double scale) {
        // A side of 100 at a scale of 0.5 becomes 50; at 0.8 it stays 100.
        return scale < 0.75 ? std::max(1, roundHalfUp(length * scale)) : length;
    };
    return {side(size.width(), std::hypot(placement.m11(), placement.m12())),
            side(size.height(), std::hypot(placement.m21(), placement.m22()))};
}

} // namespace

Layer placed(const Image& source, const QTransform& placement, QSize canvas) {
    if (!placement.isInvertible())
        return Image::transparent(canvas);
    // Computed once as an image, since samples read pixels from several rows in any order.
    const Image picture = stretched(source, sampledSize(source.size(), placement));
    // Qt applies the left factor first: canvas to source, then source to the reduced picture.
    const QTransform back = placement.inverted() * QTransform::fromScale(1.0 * picture.width() / source.width(),
                                                                         1.0 * picture.height() / source.height());
    // Combines the distances that one canvas step across and one step down cover along each axis
    // of the picture.
    const QSizeF footprint(std::hypot(back.m11(), back.m21()), std::hypot(back.m12(), back.m22()));
    return {canvas, Image::Kind::Transparent, [=](int y, QRgb* buffer) {
                const QPointF start = back.map(QPointF(0.5, y + 0.5));
                for (int x = 0; x < canvas.width(); ++x) {
                    // Under an affine transform each step across adds the same vector. Multiplying
                    // it by `x` avoids the rounding errors of a running sum.
                    const QPointF at = start + x * QPointF(back.m11(), back.m12());
                    const double cover = coverage(at.x(), footprint.width(), picture.width()) *
                                         coverage(at.y(), footprint.height(), picture.height());
                    buffer[x] = cover > 0 ? sample(picture, at.x(), at.y(), static_cast<float>(cover)) : 0;
                }
                return buffer;
            }};
}
