#pragma once

#include "imaging/blocks/ImageUtils.h"
#include "raster/Blur.h"

#include <array>
#include <cstdint>
#include <cstdlib>

/// How far a full-size result, shrunk to its preview's size, is from the preview, in levels of red, green and blue
/// after a 3-pixel box blur, which averages out grain and dot screens.
struct Likeness {
    double mean = 0;
    int p99 = 0;
};

inline Likeness likeness(const Image& preview, const Image& full) {
    const Image shrunk = ImageUtils::matrixResizeImage(
        full, QSizeF(preview.size()), {.mode = ImageUtils::Resize::Stretch, .ground = ImageUtils::onWhite});
    const Image a = boxBlur(preview, {.x = 3, .y = 3});
    const Image b = boxBlur(shrunk, {.x = 3, .y = 3});
    std::array<std::int64_t, 256> counts{};
    std::int64_t sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int d :
                 {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) {
                ++counts[d];
                sum += d;
            }
        }
    }
    const std::int64_t total = 3LL * a.width() * a.height();
    Likeness seen{.mean = static_cast<double>(sum) / total};
    for (std::int64_t below = counts[0]; below * 100 < total * 99; below += counts[++seen.p99]) {
    }
    return seen;
}
