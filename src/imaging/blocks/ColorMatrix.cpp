/*
 * Turns adjustment values into linear colour changes and folds them into one matrix. An adjuster
 * builds a filter from its value and hands it to `adjust`, which completes it to five rows and
 * multiplies it onto `m_values` from the right. That product is the only state, so the order of
 * calls changes the result. The adjusters return the object itself for chaining, and the
 * conversion to `ColourFilter` reads the product without ending the chain.
 */
#include "imaging/blocks/ColorMatrix.h"

#include <cmath>
#include <numbers>

namespace {

// clang-format off
constexpr std::array<double, 101> DELTA_INDEX{
    0,    0.01, 0.02, 0.04, 0.05, 0.06, 0.07, 0.08, 0.1,  0.11,
    0.12, 0.14, 0.15, 0.16, 0.17, 0.18, 0.2,  0.21, 0.22, 0.24,
    0.25, 0.27, 0.28, 0.3,  0.32, 0.34, 0.36, 0.38, 0.4,  0.42,
    0.44, 0.46, 0.48, 0.5,  0.53, 0.56, 0.59, 0.62, 0.65, 0.68,
    0.71, 0.74, 0.77, 0.8,  0.83, 0.86, 0.89, 0.92, 0.95, 0.98,
    1,    1.06, 1.12, 1.18, 1.24, 1.3,  1.36, 1.42, 1.48, 1.54,
    1.6,  1.66, 1.72, 1.78, 1.84, 1.9,  1.96, 2,    2.12, 2.25,
    2.37, 2.5,  2.62, 2.75, 2.87, 3,    3.2,  3.4,  3.6,  3.8,
    4,    4.3,  4.7,  4.9,  5,    5.5,  6,    6.5,  6.8,  7,
    7.3,  7.5,  7.8,  8,    8.4,  8.7,  9,    9.4,  9.6,  9.8,
    10};
// clang-format on

double limited(double value, double limit) {
    // NaN becomes 0, which means no change. `std::clamp` would let it through, and a single NaN
    // would then spread through the matrix product.
    return std::isnan(value) ? 0 : std::clamp(value, -limit, limit);
}

double contrastScale(double value) {
    if (value < 0)
        return 1 + value / 100;
    // The cap at 99 keeps `whole + 1` inside the table: 100 gives entry 99 with a fraction of 1,
    // so 10 and a scale of 11. A value of 10.5 lies midway between 0.12 and 0.14 and gives 1.13.
    const int whole = std::min(static_cast<int>(value), 99);
    return 1 + std::lerp(DELTA_INDEX[whole], DELTA_INDEX[whole + 1], value - whole);
}

ColourFilter offsetBy(PerChannel offset) {
    return colourTransform({1, 1, 1}, offset);
}

/// Each channel keeps a part of itself, and takes its share of the luminance.
ColourFilter mixedWithLuminance(double kept, const std::array<double, 3>& shares) {
    // The three weights add up to 1, so a grey pixel stays as it is wherever `kept` and the row's
    // share add up to 1.
    ColourFilter filter = colourTransform({kept, kept, kept});
    for (int row = 0; row < 3; ++row) {
        filter[row * 5] += shares[row] * ColorMatrix::lumR;
        filter[row * 5 + 1] += shares[row] * ColorMatrix::lumG;
        filter[row * 5 + 2] += shares[row] * ColorMatrix::lumB;
    }
    return filter;
}

ColorMatrix::Values withConstantRow(const ColourFilter& filter) {
    ColorMatrix::Values values{};
    std::copy(filter.begin(), filter.end(), values.begin());
    // This 1 carries the offsets already in `m_values` through the next product; with a 0 here
    // they would be lost.
    values.back() = 1;
    return values;
}

} // namespace

ColorMatrix::ColorMatrix(const ColourFilter& start) : m_values(withConstantRow(start)) {}

ColorMatrix& ColorMatrix::adjustBrightness(double value) {
    const double offset = limited(value, 100);
    return adjust(offsetBy({offset, offset, offset}));
}

ColorMatrix& ColorMatrix::adjustContrast(double value) {
    const double scale = contrastScale(limited(value, 100));
    // Makes 63.5 the level that contrast leaves alone, since 63.5 * scale + 63.5 * (1 - scale) =
    // 63.5. At -100 the scale is 0 and the channels all end there.
    const double offset = 63.5 * (1 - scale);
    return adjust(colourTransform({scale, scale, scale}, {offset, offset, offset}));
}

ColorMatrix& ColorMatrix::adjustSaturation(double value) {
    const double amount = limited(value, 100);
    // Upward the value counts three times: 50 gives 2.5, while -50 gives 0.5 and -100 leaves only
    // the luminance.
    const double scale = 1 + (amount > 0 ? 3 * amount : amount) / 100;
    return adjust(mixedWithLuminance(scale, {1 - scale, 1 - scale, 1 - scale}));
}

ColorMatrix& ColorMatrix::adjustHue(double degrees) {
    const double angle = limited(degrees, 180) * std::numbers::pi / 180;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Three rows of three. Each row adds up to 0, so turning the hue leaves greys alone.
    constexpr std::array<double, 9> bySine{-lumR, -lumG, 1 - lumB, 0.143, 0.14, -0.283, lumR - 1, lumG, lumB};
    ColourFilter filter = mixedWithLuminance(c, {1 - c, 1 - c, 1 - c});
    // Skips the two further columns of a filter row: i = 5 is row 1, column 2, so entry 7.
    for (int i = 0; i < 9; ++i)
        filter[i / 3 * 5 + i % 3] += s * bySine[i];
    return adjust(filter);
}

ColorMatrix& ColorMatrix::adjustExposure(double value) {
    const double offset = 255 * limited(value, 1);
    return adjust(offsetBy({offset, offset, offset}));
}

ColorMatrix& ColorMatrix::adjustTemperature(double value) {
    const double offset = limited(value, 50);
    return adjust(offsetBy({offset, 0, -offset}));
}

ColorMatrix& ColorMatrix::adjustTint(QRgb colour, double amount) {
    // An amount of -1 stands for the full tint, where a channel becomes the luminance times the
    // colour's share of 255.
    const double part = amount == -1 ? 1 : amount;
    return adjust(mixedWithLuminance(
        1 - part, {part * qRed(colour) / 255, part * qGreen(colour) / 255, part * qBlue(colour) / 255}));
}

ColorMatrix& ColorMatrix::adjustColor(double brightness, double contrast, double saturation, double hue) {
    // A pixel meets these in reverse: saturation first, then brightness, contrast and hue.
    return adjustHue(hue).adjustContrast(contrast).adjustBrightness(brightness).adjustSaturation(saturation);
}

ColorMatrix& ColorMatrix::multiplyMatrix(const Values& right) {
    // Collected apart, because `m_values` is still read until the last entry is done.
    Values product{};
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            for (int k = 0; k < 5; ++k)
                product[row * 5 + column] += m_values[row * 5 + k] * right[k * 5 + column];
    m_values = product;
    return *this;
}

ColorMatrix::operator ColourFilter() const {
    ColourFilter filter{};
    std::copy_n(m_values.begin(), filter.size(), filter.begin());
    return filter;
}

ColorMatrix& ColorMatrix::adjust(const ColourFilter& adjustment) {
    return multiplyMatrix(withConstantRow(adjustment));
}
