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
#include <cmath>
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

/// One side of a grid, in the source's pixels. Where the seam between the near and the far quarters crosses a pixel,
/// both take that pixel, each at its share.
struct Split {
    /// How long the near quarters are.
    int near = 0;
    /// Where the far quarters begin, and their share of their first pixel.
    int far = 0;
    double farShare = 1;
    int whole = 0;
    /// Where the far quarters take the source from.
    double farFrom = 0;
};

/// A side of the grid on a source `side` pixels long that shows a side of the photo `photoSide` pixels long, `perPixel`
/// of the photo's pixels to one of the source's, with the quarters at `scale`. The saved grid is laid out on the photo:
/// its quarters are the photo's at that scale to the nearest whole pixel, so on an odd side it is a pixel longer, and
/// its far quarters take the photo from where its half ends. On the display copy the quarters meet where the saved
/// grid's do on the copy, at the fit's scale, often across a pixel. Laid out by the copy's own side, which the fit cut
/// to whole pixels, the far quarters would lie up to half a display pixel nearer and jump as the saved grid came to be
/// shown. The grid is as long as the source wherever the saved grid is as long as the photo.
Split splitOf(int side, int photoSide, double perPixel, double scale) {
    const double midline = photoSide * scale / perPixel;
    const int photoQuarter = qRound(photoSide * scale);
    const double seam = photoQuarter / perPixel;
    // Divided by the fit's scale, a whole number can come out a hair off one.
    const bool isBetweenPixels = std::abs(seam - roundHalfUp(seam)) < 1e-6;
    const int far = std::max(1, isBetweenPixels ? roundHalfUp(seam) : static_cast<int>(std::floor(seam)));
    const int whole = 2 * photoQuarter == photoSide ? side : roundHalfUp(2 * photoQuarter / perPixel);
    return {.near = isBetweenPixels ? far : far + 1,
            .far = far,
            .farShare = isBetweenPixels ? 1 : far + 1 - seam,
            .whole = std::max(far + 1, whole),
            .farFrom = (far - midline) / scale};
}

/// How a grid lays out its four quarters on the source: each quarter is the photo fitted into half the box, but never
/// enlarged. On a preview and on the saved picture the box is the source, so a quarter is the photo at exactly half its
/// size and the grid keeps the photo's size.
struct GridLayout {
    GridLayout(QSize source, QSizeF box, const DisplayFit& fit)
        : scale(std::min(ImageUtils::fitScale(source, box / 2), 1.0)) {
        const double perPixel = fit.scale / fit.scaleOf(source);
        const QSize photo = fit.photo.isValid() ? fit.photo : source;
        across = splitOf(source.width(), photo.width(), perPixel, scale);
        down = splitOf(source.height(), photo.height(), perPixel, scale);
    }

    QSize whole() const { return {across.whole, down.whole}; }
    /// Where a quarter lies on the grid and where it takes the source from.
    std::pair<QRect, QPointF> quarter(bool isFarAcross, bool isFarDown) const {
        const auto along = [](const Split& side, bool isFar) {
            return isFar ? std::pair(side.far, side.whole - side.far) : std::pair(0, side.near);
        };
        const auto [left, width] = along(across, isFarAcross);
        const auto [top, height] = along(down, isFarDown);
        return {{left, top, width, height}, {isFarAcross ? across.farFrom : 0, isFarDown ? down.farFrom : 0}};
    }

    double scale = 1;
    Split across;
    Split down;
};

/// The four quarters of the grid, top left, top right, bottom left and bottom right. `made` is what each quarter goes
/// on to be made into, once for each different quarter.
template <typename Made>
std::array<Image, 4> quartersOf(const Image& photo, const GridLayout& layout, const Made& made) {
    std::array<Image, 4> quarters;
    std::array<std::pair<QSize, QPointF>, 4> parts;
    for (int i = 0; i < 4; ++i) {
        const auto [place, from] = layout.quarter(i % 2 == 1, i >= 2);
        parts[i] = {place.size(), from};
        const auto same = std::find(parts.begin(), parts.begin() + i, parts[i]);
        if (same != parts.begin() + i) {
            quarters[i] = quarters[same - parts.begin()];
            continue;
        }
        quarters[i] =
            made(flattened(stretched(photo, place.size(), QRectF(from, QSizeF(place.size()) / layout.scale))));
    }
    return quarters;
}

std::array<Image, 4> quartersOf(const Image& photo, const GridLayout& layout) {
    return quartersOf(photo, layout, [](const Layer& quarter) { return quarter; });
}

std::array<Image, 4> stencilsOf(const Image& photo, const GridLayout& layout) {
    return quartersOf(photo, layout, [](const Layer& quarter) { return FastSmoothThreshold(quarter, 102, 127); });
}

/// The quarter laid on the grid at its place, its first column and row at these shares of their pixels.
Layer laidOn(const Layer& grid, const Layer& quarter, QPoint at, double columnShare, double rowShare) {
    const int column = columnShare < 1 ? 1 : 0;
    const int row = rowShare < 1 ? 1 : 0;
    Layer laid = grid;
    const auto lay = [&](QRect part, double alpha) {
        if (!part.isEmpty())
            laid = blended(laid, window(quarter, part), {.alpha = alpha, .at = at + part.topLeft()});
    };
    lay({column, row, quarter.width() - column, quarter.height() - row}, 1);
    lay({0, row, column, quarter.height() - row}, columnShare);
    lay({column, 0, quarter.width() - column, row}, rowShare);
    lay({0, 0, column, row}, columnShare * rowShare);
    return laid;
}

/// Each quarter in its own colours, laid out as the grid has them.
template <typename Tint>
Layer tintedGrid(const std::array<Image, 4>& quarters, const GridLayout& layout, const Tint& tint) {
    Layer grid = solid(layout.whole(), 0xFFFFFF);
    for (size_t i = 0; i < 4; ++i) {
        const bool isFarAcross = i % 2 == 1;
        const bool isFarDown = i >= 2;
        grid = laidOn(grid, tint(quarters[i], i), layout.quarter(isFarAcross, isFarDown).first.topLeft(),
                      isFarAcross ? layout.across.farShare : 1, isFarDown ? layout.down.farShare : 1);
    }
    return grid;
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
    const QSize photoGrid = fit.photo.isValid() ? GridLayout(whole, QSizeF(whole), {}).whole() : layout.whole();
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

/// The dot screen's tile is an eighth of the display copy's width, in whole pixels there. A full-size result repeats
/// it at the fit's scale, a part of a pixel and all: a tile of whole pixels of the photo would drift from the
/// preview's dots by the part it lost, once more with every tile.
Layer dottedRainbow(const Image& photo, const DisplayFit& fit) {
    const Image dots = recentPicture(EffectTextures, "TextureHalftone");
    const int width = fit.photo.isValid() ? fit.size.width() : photo.width();
    const QSize shown = (dots.size() * (width / 8.0 / dots.width())).expandedTo({1, 1});
    const double scale = fit.scaleOf(photo.size());
    const QSizeF period(shown.width() * scale / dots.width(), shown.height() * scale / dots.height());
    const Layer screen = tiled(dots, photo.size(), period);
    const Layer coloured = underGradient(flattened(stencilOf(photo)), rainbow, diagonal, Blend::Darken);
    return TwoImageBlend(coloured, screen, Blend::Overlay, 0.4);
}

} // namespace

Image PopArt(const Image& photo, int preset, QSizeF box, const DisplayFit& fit) {
    switch (preset) {
    case 1: return gridOnBlack(photo, GridLayout(photo.size(), box, fit));
    case 2: return pastelGrid(photo, GridLayout(photo.size(), box, fit));
    case 3: return rainbowGrid(photo, GridLayout(photo.size(), box, fit), fit);
    case 4: return underGradient(stencilOf(photo), sunset, upwards, Blend::Screen);
    case 5: return underGradient(stencilOf(photo), rainbow, diagonal, Blend::Darken);
    case 6: return underGradient(stencilOf(photo), bands, diagonal, Blend::Overlay);
    case 7: return dottedRainbow(photo, fit);
    case 8: return underGradient(stencilOf(photo), sunset, upwards, Blend::Overlay);
    default: return {};
    }
}
