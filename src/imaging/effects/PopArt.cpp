#include "imaging/effects/PopArt.h"

#include "assets/AssetRegistry.h"
#include "imaging/blocks/Compositing.h"
#include "imaging/blocks/Detail.h"
#include "imaging/blocks/ImageUtils.h"
#include "imaging/blocks/RecentPictures.h"
#include "imaging/blocks/Tones.h"
#include "raster/Fill.h"
#include "raster/Resample.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace {

using Stops = std::vector<GradientStop>;

constexpr double diagonal = -std::numbers::pi / 4;
constexpr double upwards = -std::numbers::pi / 2;

const Stops sunset{{0, 0x0A00B2}, {128, 0xFF0000}, {255, 0xFFFC00}};
const Stops rainbow{{0, 0xFF0000},   {38, 0xFF00FF},  {85, 0x0000FF}, {128, 0x00FFFF},
                    {170, 0x00FF00}, {214, 0xFFFF00}, {255, 0xFF0000}};
const Stops darkRainbow{{0, 0xFF0000},   {38, 0xFF00FF},  {85, 0x0000FF}, {128, 0x086464},
                        {170, 0x004EFF}, {214, 0x696906}, {255, 0xFF0000}};
const Stops bands{{51, 0xFF0000},  {58, 0xFF0068},  {102, 0xFF00FF}, {108, 0x8300FF}, {153, 0x0000FF},
                  {158, 0x00FF00}, {204, 0x00FF00}, {208, 0xFF8A00}, {255, 0xFF8A00}};

/// A picture drawn at this scale, its sides the nearest whole pixels. Where a side rounds up, its last edge pixels
/// continue into the part of a pixel that is left, so that the picture is not stretched to fill it.
Layer scaledBy(const Image& picture, double scale, QPointF from = {}) {
    const QSize size = (QSizeF(picture.size()) * scale).toSize().expandedTo({1, 1});
    return flattened(stretched(picture, size, QRectF(from, QSizeF(size) / scale)));
}

/// The four quarters of the grid, top left, top right, bottom left and bottom right: the photo fitted into half the
/// box, but never enlarged. On a preview and on the saved picture the box is the photo, so a quarter is the photo at
/// exactly half its size and the grid keeps the photo's size. On an odd side the quarters round up to a whole pixel and
/// the grid is a pixel larger; the quarters on the far side of it then take the photo from a half pixel on, as a grid
/// of the photo's own size would show them. So a grid made on a display copy whose side is odd is the saved grid, but
/// for its last half pixel, and not half a pixel off over its whole far half. `made` is what each quarter goes on to be
/// made into, once for each different quarter.
template <typename Made>
std::array<Image, 4> quartersOf(const Image& photo, QSizeF box, const Made& made) {
    const double scale = std::min(ImageUtils::fitScale(photo.size(), box / 2), 1.0);
    const Layer fitted = scaledBy(photo, scale);
    const QSizeF beyond = (QSizeF(fitted.size()) - QSizeF(photo.size()) * scale) / scale;
    const Image near = made(fitted);
    const auto from = [&](bool across, bool down) {
        const QPointF start(across ? beyond.width() : 0, down ? beyond.height() : 0);
        return start.isNull() ? near : Image(made(scaledBy(photo, scale, start)));
    };
    return {near, from(true, false), from(false, true), from(true, true)};
}

std::array<Image, 4> quartersOf(const Image& photo, QSizeF box) {
    return quartersOf(photo, box, [](const Layer& quarter) { return quarter; });
}

std::array<Image, 4> stencilsOf(const Image& photo, QSizeF box) {
    return quartersOf(photo, box, [](const Layer& quarter) { return FastSmoothThreshold(quarter, 102, 127); });
}

/// Each quarter in its own colours.
template <typename Tint>
Layer tintedGrid(const std::array<Image, 4>& quarters, const Tint& tint) {
    return FourImageFillSprt(tint(quarters[0], 0), tint(quarters[1], 1), tint(quarters[2], 2), tint(quarters[3], 3));
}

Layer gridOnBlack(const Image& photo, QSizeF box) {
    constexpr std::array<QRgb, 4> inks{0x00CE00, 0x00E6FF, 0xFFF700, 0xFF598E};
    return tintedGrid(stencilsOf(photo, box),
                      [&](const Image& stencil, size_t i) { return DuoTone(stencil, inks[i], 0x000000); });
}

Layer pastelGrid(const Image& photo, QSizeF box) {
    constexpr std::array<std::pair<QRgb, QRgb>, 4> tones{
        {{0xB4F09B, 0xAD3232}, {0x9DF3F4, 0xCD35FF}, {0xEEEF84, 0x0088FF}, {0xF2B4E7, 0x2E7A00}}};
    return tintedGrid(quartersOf(photo, box), [&](const Image& quarter, size_t i) {
        return EnhanceDetail2(DuoTone(quarter, tones[i].first, tones[i].second), 50);
    });
}

/// The grid, a pixel larger on an odd side of the photo, is fitted back into the photo.
Layer rainbowGrid(const Image& photo, QSizeF box) {
    Layer grid = tintedGrid(stencilsOf(photo, box), [](const Image& stencil, size_t) { return stencil; });
    if (grid.size() != photo.size())
        grid = scaledBy(grid, ImageUtils::fitScale(grid.size(), QSizeF(photo.size())));
    return TwoImageBlend(grid, linearGradient(photo.size(), darkRainbow, diagonal), Blend::Screen);
}

Layer stencilOf(const Image& photo) {
    return FastSmoothThreshold(photo, 60, 150);
}

Layer underGradient(const Layer& stencil, const Stops& stops, double angle, Blend mode) {
    return TwoImageBlend(stencil, linearGradient(stencil.size(), stops, angle), mode);
}

/// The dot screen's tile is an eighth of the display copy's width, in whole pixels there, so that a full-size result
/// has its dots where the preview has them.
Layer dottedRainbow(const Image& photo, double scale) {
    const Image dots = recentPicture(EffectTextures, "TextureHalftone");
    const QSize shown = (dots.size() * (photo.width() / scale / 8.0 / dots.width())).expandedTo({1, 1});
    const Layer tile = flattened(stretched(dots, shown * scale));
    const Layer screen = tiled(tile, photo.size());
    const Layer coloured = underGradient(flattened(stencilOf(photo)), rainbow, diagonal, Blend::Darken);
    return TwoImageBlend(coloured, screen, Blend::Overlay, 0.4);
}

} // namespace

Image PopArt(const Image& photo, int preset, QSizeF box, double scale) {
    switch (preset) {
    case 1: return gridOnBlack(photo, box);
    case 2: return pastelGrid(photo, box);
    case 3: return rainbowGrid(photo, box);
    case 4: return underGradient(stencilOf(photo), sunset, upwards, Blend::Screen);
    case 5: return underGradient(stencilOf(photo), rainbow, diagonal, Blend::Darken);
    case 6: return underGradient(stencilOf(photo), bands, diagonal, Blend::Overlay);
    case 7: return dottedRainbow(photo, scale);
    case 8: return underGradient(stencilOf(photo), sunset, upwards, Blend::Overlay);
    default: return {};
    }
}
