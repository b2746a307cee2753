/*
 * Colour recipes that work pixel by pixel, by one of two routes: a colour filter, where an output
 * channel is a weighted sum plus an offset, or a 256-entry palette map for curves that no such sum
 * can express. Tinting chains the two, filter first, and FastSmoothThreshold chains two filters.
 */
#include "imaging/blocks/Tones.h"

#include "imaging/blocks/ColorMatrix.h"
#include "imaging/blocks/PaletteMaps.h"
#include "imaging/blocks/RGBColor.h"

#include <cmath>

Layer BlackWhiteAs(const Layer& source, Grey mode) {
    // The order must follow the enum Grey, whose number is the index: Luminance is 3 and picks
    // BWMODE3_MATRIX.
    constexpr std::array matrices{RED_MATRIX, GREEN_MATRIX, BLUE_MATRIX, BWMODE3_MATRIX, BWMODE4_MATRIX};
    return filtered(source, matrices.at(static_cast<int>(mode)));
}

Layer Vibrance(const Layer& source, double amount) {
    return filtered(source, ColorMatrix().adjustSaturation(amount));
}

Layer DuoTone(const Layer& source, QRgb light, QRgb dark) {
    return paletteMapped(source, GradientMapImageOperation({dark, light}));
}

Layer TintImageOperation(const Layer& source, QRgb colour) {
    return shadesOf(source, colour, [](int level) { return level; });
}

Layer shadesOf(const Layer& source, QRgb colour, const std::function<double(int)>& luminosity) {
    PaletteMapImageOperation opResaturate;
    for (int level = 0; level < 256; ++level)
        opResaturate.Reds[level] = RGBColor::UintFromOb(
            RGBColor::AdjustLumRGB(qRed(colour), qGreen(colour), qBlue(colour), luminosity(level)));
    // Leaves the grey level in the red channel, by which the Reds table is looked up.
    const ColourFilter opDesaturate = ColorMatrix().adjustSaturation(-100);
    return paletteMapped(filtered(source, opDesaturate), opResaturate);
}

Layer FastSmoothThreshold(const Layer& source, double lower, double upper) {
    // Equal levels would divide by zero, so they get a steep gain instead. With 127 and 255 the
    // gain is about 1.99, and a grey of 191 becomes 64 * 1.99, about 127.
    const double gain = upper == lower ? 1000 : 255 / std::abs(upper - lower);
    return filtered(filtered(source, greyFilter({0.309, 0.609, 0.082}, -lower)), colourTransform({gain, gain, gain}));
}

Layer Sigmoid(const Layer& source, double steepness, double height) {
    const double slope = 2 + 20 * steepness;
    const PaletteMapImageOperation curve = curvePalette([=](int level) {
        // The clamp is for heights above 1. At the defaults the slope is 22, and level 255 gives
        // 254, as the cast drops the fraction of 254.996.
        return static_cast<int>(std::clamp(255 * height / (1 + std::exp(slope * (0.5 - level / 255.0))), 0.0, 255.0));
    });
    return paletteMapped(withoutAlpha(source), curve);
}

Layer InvertImage(const Layer& source) {
    return filtered(withoutAlpha(source), colourTransform({-1, -1, -1}, {255, 255, 255}));
}

Layer LevelToBmp(const Layer& source, double red, double green, double blue) {
    return filtered(source, colourTransform({1, 1, 1}, {red, green, blue}));
}
