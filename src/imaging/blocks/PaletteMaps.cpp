/*
 * Computes lookup tables of 256 entries from tone curves or from a gradient. Curves give one table
 * per channel, with the value shifted to that channel's bits; a gradient puts whole colours into
 * `Reds` alone.
 */
#include "imaging/blocks/PaletteMaps.h"

#include "imaging/blocks/RGBColor.h"
#include "raster/Rounding.h"

#include <stdexcept>

namespace {

ChannelTable curveTable(const SplineInterpolator& master, const Curve& curve, Channel channel) {
    const SplineInterpolator own(curve);
    ChannelTable table{};
    for (int level = 0; level < 256; ++level) {
        // The master's result goes on unrounded and may lie outside 0..255; rounding and clamping
        // wait until the end, where a spline can overshoot its points.
        const QRgb value = std::clamp(roundHalfUp(own.Interpolate(master.Interpolate(level))), 0, 255);
        table[level] = value << static_cast<int>(channel);
    }
    return table;
}

} // namespace

PaletteMapImageOperation AdjustCurvesImageOperation(const CurvePreset& curves) {
    const SplineInterpolator master(curves.master);
    return {curveTable(master, curves.r, Channel::Red), curveTable(master, curves.g, Channel::Green),
            curveTable(master, curves.b, Channel::Blue)};
}

PaletteMapImageOperation GradientMapImageOperation(const std::vector<QRgb>& gradientArray) {
    const int spans = static_cast<int>(gradientArray.size()) - 1;
    if (spans < 1)
        throw std::invalid_argument("A gradient map needs two colours");
    PaletteMapImageOperation palette;
    for (int level = 0; level < 256; ++level) {
        const double position = level * spans / 255.0;
        // Level 255 lands on the last colour; the limit makes it the end of the last span, so
        // `lower + 1` stays a valid index. With three colours that is span 1 at fraction 1.
        const int lower = std::min(static_cast<int>(position), spans - 1);
        const auto between = [&](double (*channel)(QRgb)) {
            return roundHalfUp(
                std::lerp(channel(gradientArray[lower]), channel(gradientArray[lower + 1]), position - lower));
        };
        palette.Reds[level] = RGBColor::RGBtoUint(between(RGBColor::RedFromUint), between(RGBColor::GreenFromUint),
                                                  between(RGBColor::BlueFromUint));
    }
    return palette;
}
