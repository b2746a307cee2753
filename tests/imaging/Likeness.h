#pragma once

#include "imaging/blocks/ImageUtils.h"
#include "raster/Blend.h"
#include "raster/Blur.h"
#include "raster/Fill.h"
#include "raster/Resample.h"

#include <QPainter>
#include <array>
#include <cstdlib>

/// A phone's photo as the editor holds it: colours, soft patches, grain and a few hard edges, and its display copy on
/// the default device.
struct PhoneShot {
    explicit PhoneShot(QSize size = {4032, 3024}) {
        const Layer colours =
            linearGradient(size, {{0, 0x1E5AA8}, {110, 0xF2C98A}, {170, 0xC2452D}, {255, 0x2F6B2A}}, 0.6);
        const Layer patches = stretched(greyNoise({48, 36}, 1, 0, 255), size);
        photo = blended(blended(colours, patches, {.mode = Blend::HardLight}), greyNoise(size, 2, 108, 148),
                        {.mode = Blend::Overlay});
        QImage canvas = photo.toQImage();
        QPainter painter(&canvas);
        painter.setPen(Qt::NoPen);
        painter.fillRect(QRectF(900, 700, 1300, 900), QColor(0xF4F1EA));
        painter.setBrush(QColor(0x20262E));
        painter.drawEllipse(QPointF(2900, 1900), 600, 450);
        painter.end();
        photo = Image::fromQImage(canvas);
        display = ImageUtils::matrixResizeImage(photo, {620, 804}, {.ground = ImageUtils::onWhite});
    }

    Image photo;
    Image display;
};

/// How far a saved result, shrunk to its preview's size, is from the preview, in levels of 255 after a 3-pixel box
/// blur: on average and at the 99th percentile of the colour channels.
struct Likeness {
    double mean = 0;
    int p99 = 0;
};

inline Likeness likeness(const Image& preview, const Image& saved) {
    const Blur blur{.x = 3, .y = 3};
    const Image seen = boxBlur(preview, blur);
    const Image shrunk = boxBlur(stretched(saved, preview.size()), blur);
    std::array<qint64, 256> counts{};
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            const QRgb a = seen.pixel(x, y);
            const QRgb b = shrunk.pixel(x, y);
            for (const int difference : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)})
                ++counts[std::abs(difference)];
        }
    }
    const qint64 total = 3LL * seen.width() * seen.height();
    Likeness result;
    qint64 upTo = 0;
    for (int level = 0; level < 256; ++level) {
        result.mean += 1.0 * level * counts[level] / total;
        if (upTo * 100 < total * 99)
            result.p99 = level;
        upTo += counts[level];
    }
    return result;
}
