#include "imaging/effects/PopArt.h"

#include "assets/AssetRegistry.h"
#include "imaging/blocks/Compositing.h"
#include "imaging/blocks/Detail.h"
#include "imaging/blocks/ImageUtils.h"
#include "imaging/blocks/RecentPictures.h"
#include "imaging/blocks/Tones.h"
#include "raster/Fill.h"
#include "raster/Geometry.h"
#include "raster/Resample.h"
#include "raster/Rounding.h"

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
Layer scaledBy(const Image& picture, double scale) {
    const QSize size = (QSizeF(picture.size()) * scale).toSize().expandedTo({1, 1});
    return flattened(stretched(picture, size, QRectF(QPointF(), QSizeF(size) / scale)));
}

/// One side of a grid: where its far quarters begin and where it ends, in the source's pixels, and where the far
/// quarters take the source from.
struct Split {
    int near = 0;
    int whole = 0;
    double farFrom = 0;
};

/// A side of the grid on a source `side` pixels long that shows a side of the photo `photoSide` pixels long, `perPixel`
/// of the photo's pixels to one of the source's, with the quarters at `scale`. The saved grid is laid out on the photo:
/// its quarters are the photo's at that scale to the nearest whole pixel, so on an odd side it is a pixel longer, and
/// its far quarters take the photo from where its half ends. On the display copy the far quarters begin where the saved
/// grid's fall on the copy at the fit's scale. Laid out by the copy's own side, which the fit cut to whole pixels, they
/// would lie up to half a display pixel nearer and jump as the saved grid came to be shown. The grid is as long as the
/// source wherever the saved grid is as long as the photo.
Split splitOf(int side, int photoSide, double perPixel, double scale) {
    const double midline = photoSide * scale / perPixel;
    // Divided by the fit's scale, a half can come out a hair below one.
    const int near = std::max(1, roundHalfUp(midline + 1e-9));
    const int photoQuarter = qRound(photoSide * scale);
    const int whole = 2 * photoQuarter == photoSide ? side : roundHalfUp(2 * photoQuarter / perPixel);
    return {near, std::max(near + 1, whole), (near - midline) / scale};
}

/// How a grid lays out its four quarters on the source: each quarter is the photo fitted into half the box, but never
/// enlarged. On a preview and on the saved picture the box is the source, so a quarter is the photo at exactly half its
/// size and the grid keeps the photo's size.
struct GridLayout {
    GridLayout(QSize source, QSizeF box, const DisplayFit& fit)
        : scale(std::min(ImageUtils::fitScale(source, box / 2), 1.0)) {
        const double perPixel = fit.scale / fit.scaleOf(source);
        const QSize photo = fit.photo.isValid() ? fit.photo : source;
        const Split across = splitOf(source.width(), photo.width(), perPixel, scale);
        const Split down = splitOf(source.height(), photo.height(), perPixel, scale);
        near = {across.near, down.near};
        whole = {across.whole, down.whole};
        farFrom = {across.farFrom, down.farFrom};
    }

    /// The size of a quarter and where it takes the source from.
    std::pair<QSize, QPointF> quarter(bool across, bool down) const {
        const QSize far = whole - near;
        return {{across ? far.width() : near.width(), down ? far.height() : near.height()},
                {across ? farFrom.x() : 0, down ? farFrom.y() : 0}};
    }

    double scale = 1;
    /// The top-left quarter, which ends where the far ones begin.
    QSize near;
    QSize whole;
    QPointF farFrom;
};

/// The four quarters of the grid, top left, top right, bottom left and bottom right. `made` is what each quarter goes
/// on to be made into, once for each different quarter.
template <typename Made>
std::array<Image, 4> quartersOf(const Image& photo, const GridLayout& layout, const Made& made) {
    std::array<Image, 4> quarters;
    std::array<std::pair<QSize, QPointF>, 4> parts;
    for (int i = 0; i < 4; ++i) {
        parts[i] = layout.quarter(i % 2 == 1, i >= 2);
        const auto same = std::find(parts.begin(), parts.begin() + i, parts[i]);
        if (same != parts.begin() + i) {
            quarters[i] = quarters[same - parts.begin()];
            continue;
        }
        const auto [size, from] = parts[i];
        quarters[i] = made(flattened(stretched(photo, size, QRectF(from, QSizeF(size) / layout.scale))));
    }
    return quarters;
}

std::array<Image, 4> quartersOf(const Image& photo, const GridLayout& layout) {
    return quartersOf(photo, layout, [](const Layer& quarter) { return quarter; });
}

std::array<Image, 4> stencilsOf(const Image& photo, const GridLayout& layout) {
    return quartersOf(photo, layout, [](const Layer& quarter) { return FastSmoothThreshold(quarter, 102, 127); });
}

/// Each quarter in its own colours, laid out as the grid has them.
template <typename Tint>
Layer tintedGrid(const std::array<Image, 4>& quarters, const GridLayout& layout, const Tint& tint) {
    const QSize near = layout.near;
    Layer grid = blended(solid(layout.whole, 0xFFFFFF), tint(quarters[0], 0));
    grid = blended(grid, tint(quarters[1], 1), {.at = {near.width(), 0}});
    grid = blended(grid, tint(quarters[2], 2), {.at = {0, near.height()}});
    return blended(grid, tint(quarters[3], 3), {.at = {near.width(), near.height()}});
}

Layer gridOnBlack(const Image& photo, const GridLayout& layout) {
    constexpr std::array<QRgb, 4> inks{0x00CE00, 0x00E6FF, 0xFFF700, 0xFF598E};
    return tintedGrid(stencilsOf(photo, layout), layout,
                      [&](const Image& stencil, size_t i) { return DuoTone(stencil, inks[i], 0x000000); });
}

Layer pastelGrid(const Image& photo, const GridLayout& layout) {
    constexpr std::array<std::pair<QRgb, QRgb>, 4> tones{
        {{0xB4F09B, 0xAD3232}, {0x9DF3F4, 0xCD35FF}, {0xEEEF84, 0x0088FF}, {0xF2B4E7, 0x2E7A00}}};
    return tintedGrid(quartersOf(photo, layout), layout, [&](const Image& quarter, size_t i) {
        return EnhanceDetail2(DuoTone(quarter, tones[i].first, tones[i].second), 50);
    });
}

/// The grid, a pixel larger on an odd side of the photo, is fitted back into the photo by the scale that fits the
/// photo's own grid, and cut to the source.
Layer rainbowGrid(const Image& photo, const GridLayout& layout, const DisplayFit& fit) {
    Layer grid = tintedGrid(stencilsOf(photo, layout), layout, [](const Image& stencil, size_t) { return stencil; });
    const QSize whole = fit.photo.isValid() ? fit.photo : photo.size();
    const QSize photoGrid = fit.photo.isValid() ? GridLayout(whole, QSizeF(whole), {}).whole : layout.whole;
    if (photoGrid != whole)
        grid = scaledBy(grid, ImageUtils::fitScale(photoGrid, QSizeF(whole)));
    if (!photo.rect().contains(QRect({}, grid.size())))
        grid = window(grid, QRect({}, grid.size().boundedTo(photo.size())));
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

Image PopArt(const Image& photo, int preset, QSizeF box, const DisplayFit& fit) {
    const double scale = fit.scaleOf(photo.size());
    switch (preset) {
    case 1: return gridOnBlack(photo, GridLayout(photo.size(), box, fit));
    case 2: return pastelGrid(photo, GridLayout(photo.size(), box, fit));
    case 3: return rainbowGrid(photo, GridLayout(photo.size(), box, fit), fit);
    case 4: return underGradient(stencilOf(photo), sunset, upwards, Blend::Screen);
    case 5: return underGradient(stencilOf(photo), rainbow, diagonal, Blend::Darken);
    case 6: return underGradient(stencilOf(photo), bands, diagonal, Blend::Overlay);
    case 7: return dottedRainbow(photo, scale);
    case 8: return underGradient(stencilOf(photo), sunset, upwards, Blend::Overlay);
    default: return {};
    }
}
