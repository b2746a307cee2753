#pragma once

#include "raster/Layer.h"

#include <array>

/// Four rows that give red, green, blue and alpha: each the weights of those four, and an offset in 0..255 units.
using ColourFilter = std::array<double, 20>;

/// A number for each channel of a colour transform.
struct PerChannel {
    double red = 0;
    double green = 0;
    double blue = 0;
};

/// The filter that multiplies each colour channel and adds an offset to it.
constexpr ColourFilter colourTransform(PerChannel gain, PerChannel offset = {}) {
    return {gain.red, 0, 0,         0, offset.red,  0, gain.green, 0, 0, offset.green,
            0,        0, gain.blue, 0, offset.blue, 0, 0,          0, 1, 0};
}

/// The filter that puts one weighted sum into all three colour channels.
constexpr ColourFilter greyFilter(PerChannel weight, double offset = 0) {
    const auto [r, g, b] = weight;
    return {r, g, b, 0, offset, r, g, b, 0, offset, r, g, b, 0, offset, 0, 0, 0, 1, 0};
}

/// Rounds to nearest and caps to 0..255. The result is transparent in kind if the filter changes alpha.
Layer filtered(const Layer& source, const ColourFilter& filter);

/// The source with its alpha multiplied by a factor.
Layer faded(const Layer& source, double alpha);

/// The source's colours at full alpha.
Layer withoutAlpha(const Layer& source);

/// What each value of a channel adds to the 0xRRGGBB of a palette-mapped pixel.
using ChannelTable = std::array<QRgb, 256>;

/// The tables of a palette map.
struct PaletteMapImageOperation {
    ChannelTable Reds{};
    ChannelTable Greens{};
    ChannelTable Blues{};
};

/// The palette that sends red, green and blue alike through one curve, whose values lie in 0..255.
PaletteMapImageOperation curvePalette(const std::function<int(int)>& curve);

/// Each pixel becomes the sum of its three table entries, under its own alpha.
Layer paletteMapped(const Layer& source, const PaletteMapImageOperation& palette);

/// A channel, as the position of its byte in a pixel.
enum class Channel { Blue = 0, Green = 8, Red = 16, Alpha = 24 };

/// The base with one channel taken from a channel of a source of the same size.
Layer withChannel(const Layer& base, Channel to, const Layer& source, Channel from);
