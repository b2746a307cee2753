#pragma once

#include "support/Pictures.h"

#include <random>
#include <vector>

/// Small pictures to test with, and ways to read them.
namespace pixels {

template <class ColourAt>
Image generated(QSize size, Image::Kind kind, ColourAt colourAt) {
    Image image = Image::uninitialised(size, kind);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, colourAt(x, y));
    return image;
}

/// Random pixels; a transparent one has many that are fully clear or fully opaque.
inline Image speckled(QSize size, Image::Kind kind = Image::Kind::Opaque, unsigned seed = 1) {
    std::mt19937 random(seed);
    return generated(size, kind, [&](int, int) {
        const auto pixel = static_cast<QRgb>(random());
        const auto choice = random() % 4;
        return choice == 0 ? pixel & RGB_MASK : choice == 1 ? pixel | ~RGB_MASK : pixel;
    });
}

inline Image dot(int red, int green, int blue) {
    return Image::opaque({1, 1}, qRgb(red, green, blue));
}

/// One opaque row of grey levels.
inline Image greys(const std::vector<int>& levels) {
    return generated({static_cast<int>(levels.size()), 1}, Image::Kind::Opaque,
                     [&](int x, int) { return levels[x] * 0x010101; });
}

/// One channel of all pixels, row by row.
inline std::vector<int> levels(const Image& image, int (*channel)(QRgb) = qRed) {
    std::vector<int> values;
    for (const QRgb* pixel = image.row(0); pixel != image.row(image.height()); ++pixel)
        values.push_back(channel(*pixel));
    return values;
}

using Levels = std::vector<int>;

/// The red, green and blue of a pixel.
inline Levels rgb(const Image& image, int x = 0, int y = 0) {
    return {qRed(image.pixel(x, y)), qGreen(image.pixel(x, y)), qBlue(image.pixel(x, y))};
}

/// Whether no channel is further off than the tolerance; the colour of a clear pixel does not count.
inline testing::AssertionResult alike(const Image& actual, const Image& expected, int tolerance = 0) {
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << "the size is " << actual.width() << " x " << actual.height();
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb is = actual.pixel(x, y);
            const QRgb wanted = expected.pixel(x, y);
            const auto near = [&](int (*channel)(QRgb)) {
                return std::abs(channel(is) - channel(wanted)) <= tolerance;
            };
            const bool clear = qAlpha(is) == 0 || qAlpha(wanted) == 0;
            if (!near(qAlpha) || !(clear || (near(qRed) && near(qGreen) && near(qBlue))))
                return testing::AssertionFailure() << (testing::Message() << "at " << x << ", " << y << ": " << std::hex
                                                                          << is << " for " << wanted);
        }
    }
    return testing::AssertionSuccess();
}

} // namespace pixels
