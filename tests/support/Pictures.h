#pragma once

#include "raster/Image.h"

#include <gmock/gmock.h>

inline void PrintTo(const Image& image, std::ostream* out) {
    *out << (image.isOpaque() ? "an opaque" : "a transparent") << " image of " << image.width() << " x "
         << image.height();
}

/// An opaque picture of one colour.
inline Image flat(QSize size, QRgb colour) {
    return Image::opaque(size, colour);
}

/// Red, green, blue and yellow, from the top left to the bottom right: every turn and flip of it looks different.
inline Image quarters(QSize size) {
    constexpr QRgb colours[2][2] = {{0xFFFF0000, 0xFF00FF00}, {0xFF0000FF, 0xFFFFFF00}};
    Image image = Image::uninitialised(size, Image::Kind::Opaque);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* row = image.writableRow(y);
        for (int x = 0; x < size.width(); ++x)
            row[x] = colours[2 * y / size.height()][2 * x / size.width()];
    }
    return image;
}

/// The largest difference between two colours in red, green or blue.
inline int colourDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

inline QRgb colourOf(QRgb pixel) {
    return pixel;
}

inline QRgb colourOf(const Image& image) {
    return image.pixel(image.width() / 2, image.height() / 2);
}

MATCHER_P2(HasSize, width, height, "") {
    return arg.width() == width && arg.height() == height;
}

/// A pixel, or the middle of an image, has this colour, give or take what a JPEG does to it.
MATCHER_P3(ColourNear, red, green, blue, "") {
    const QRgb colour = colourOf(arg);
    *result_listener << "whose colour is " << qRed(colour) << ", " << qGreen(colour) << ", " << qBlue(colour);
    return colourDistance(colour, qRgb(red, green, blue)) <= 4;
}
