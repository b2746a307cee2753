#pragma once

#include "imaging/blocks/DisplayFit.h"
#include "imaging/blocks/ImageUtils.h"
#include "raster/Blend.h"
#include "raster/Fill.h"
#include "raster/Resample.h"
#include "render/Likeness.h"
#include "support/Pictures.h"

#include <cstdint>
#include <string>
#include <vector>

/// A working photo as a phone takes it: a clear sky above land with blotches and shapes with hard edges at several
/// sizes, and grain. A flat or smooth picture would look alike at any size and hide a size that does not follow it.
inline Image photoLike(QSize size) {
    const Layer light = linearGradient(size, {{0, 0x1C2C58}, {110, 0xC8905A}, {180, 0x6E8C3A}, {255, 0x203418}}, 1.2);
    Layer land = light;
    std::uint32_t seed = 11;
    for (const int coarseness : {160, 40}) {
        const QSize grid = (size / coarseness).expandedTo({2, 2});
        const Layer blotches = stretched(greyNoise(grid, ++seed, 0, 255), size);
        land = blended(land, blotches, {.mode = Blend::Overlay, .alpha = 0.6});
        const Layer shapes = mapPixels(blotches, Image::Kind::Opaque,
                                       [](QRgb grey) { return qRed(grey) > 150 ? 0xFF301008 : 0xFFF0E8D0; });
        land = blended(land, shapes, {.mode = Blend::Multiply, .alpha = 0.35});
    }
    const Layer horizon = linearGradient(size, {{.ratio = 100, .alpha = 0}, {.ratio = 110, .alpha = 1}}, 1.45);
    const Layer picture = blended(light, masked(land, horizon));
    return blended(picture, greyNoise(size, ++seed, 0, 255), {.mode = Blend::Overlay, .alpha = 0.03});
}

/// The same photo strewn with hard-edged specks from two to a dozen of its pixels across, a display pixel or two on the
/// display copy: detail fine enough to show a picture laid half a display pixel off, as real photos have.
inline Image detailedPhotoLike(QSize size) {
    Layer picture = photoLike(size);
    std::uint32_t seed = 41;
    for (const int coarseness : {8, 3}) {
        const Layer noise = stretched(greyNoise((size / coarseness).expandedTo({2, 2}), ++seed, 0, 255), size);
        const Layer specks =
            mapPixels(noise, Image::Kind::Opaque, [](QRgb grey) { return qRed(grey) > 160 ? 0xFF181020 : 0xFFFFF4E0; });
        picture = blended(picture, specks, {.mode = Blend::Overlay, .alpha = 0.5});
    }
    return picture;
}

/// The display box of the default device.
constexpr QSize displayBox(620, 804);

/// The display copy that the editor shows of a working photo on the default device.
inline Image displayCopyOf(const Image& photo) {
    return ImageUtils::matrixResizeImage(photo, QSizeF(displayBox), {.ground = ImageUtils::onWhite});
}

inline std::ostream& operator<<(std::ostream& out, const Likeness& seen) {
    return out << "a mean of " << seen.mean << " and a 99th percentile of " << seen.p99 << " levels";
}

/// The size of a 12 MP phone photo; a sanitised build takes one of half its width, still over three times the display
/// copy's, to stay quick.
inline QSize workingPhotoSize() {
#if defined(__SANITIZE_ADDRESS__)
    return {2016, 1512};
#else
    return {4032, 3024};
#endif
}

/// Working photos whose display copies the fit cuts in each way that it can: a phone's 12 MP landscape, along neither
/// side; its portrait, a hair short of a row; the 5 MP copy of that portrait, short of a column and of a row; and a
/// 9:16 one. A sanitised build takes the 12 MP ones at half their sides, which the fit cuts alike.
inline std::vector<QSize> workingPhotoSizes() {
    const QSize landscape = workingPhotoSize();
    return {landscape, landscape.transposed(), {1920, 2560}, {1440, 2560}};
}

inline std::string nameOf(QSize size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

/// A working photo and the display copy that shows it.
struct PhoneShot {
    explicit PhoneShot(QSize size = {4032, 3024}, Image (*picture)(QSize) = photoLike)
        : photo(picture(size)), display(displayCopyOf(photo)), fit(displayFitIn(size, displayBox)) {}

    /// How many of the photo's pixels stand for one of the display copy's.
    double scale() const { return fit.scale; }

    Image photo;
    Image display;
    DisplayFit fit;
};
