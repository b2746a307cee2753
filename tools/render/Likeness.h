#pragma once

#include "raster/Blend.h"
#include "raster/Blur.h"
#include "raster/Geometry.h"
#include "raster/Resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

/// How far a full-size result, shrunk to its preview's scale, is from the preview, in levels of red, green and blue
/// after a 3-pixel box blur, which averages out grain and dot screens.
struct Likeness {
    double mean = 0;
    int p99 = 0;
};

/// The full result at its preview's scale. `scale` is how many of the full result's pixels stand for one of the
/// preview's: for a result drawn at the display copy's scale, the scale of the fit that made the copy. The result is
/// shrunk by it and its sides are cut to whole pixels, as the display copy's are, so that a pixel of each stands for
/// the same part of the photo; it is then cut to what the preview holds. Stretching the result to the preview's size
/// instead, or shrinking it by the ratio of the photo's sides to the copy's, would move the last column or row of a
/// display copy that the cut lost most of a pixel to by nearly a pixel.
inline Image shrunkLike(const Image& full, double scale, QSize preview) {
    // A side that the division leaves a hair below a whole number of pixels is that number.
    const auto cut = [scale](int length) { return static_cast<int>(std::floor(length / scale + 1e-9)); };
    const QSize size = QSize(cut(full.width()), cut(full.height())).boundedTo(preview).expandedTo({1, 1});
    const QRectF part = QRectF(0, 0, size.width() * scale, size.height() * scale).intersected(QRectF(full.rect()));
    return flattened(stretched(full, size, part));
}

/// Where two pictures are compared.
enum class Over {
    Whole,
    /// The lower-right quarter, which a picture laid out a little off moves the most, and the far quarter of a grid.
    LowerRight,
};

/// Compares the preview with the full result at its scale, over what both hold or its lower-right quarter.
inline Likeness likeness(const Image& preview, const Image& full, double scale, Over over = Over::Whole) {
    const Image shrunk = shrunkLike(full, scale, preview.size());
    const Image a = boxBlur(window(preview, shrunk.rect()), {.x = 3, .y = 3});
    const Image b = boxBlur(shrunk, {.x = 3, .y = 3});
    const QRect area = over == Over::Whole ? a.rect()
                                           : QRect(a.width() / 2, a.height() / 2, a.width() - a.width() / 2,
                                                   a.height() - a.height() / 2);
    std::array<std::int64_t, 256> counts{};
    std::int64_t sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int d :
                 {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) {
                ++counts[d];
                sum += d;
            }
        }
    }
    const std::int64_t total = 3LL * area.width() * area.height();
    Likeness seen{.mean = static_cast<double>(sum) / total};
    for (std::int64_t below = counts[0]; below * 100 < total * 99; below += counts[++seen.p99]) {
    }
    return seen;
}
