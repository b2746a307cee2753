/*
 * Computes sizes and areas for fitting, cropping and turning, then renders them as images.
 * `matrixResizeImage` picks the mode; a fit goes through `fitted` to `scaled`, which shares its
 * size rule with `fittedSize`, so a size computed ahead matches the picture made later. Crops take
 * their rectangle from the area functions, where `inside` keeps it within the source. Results pass
 * through `onGround` or `asTransparent`, which settles whether they are opaque.
 */
#include "imaging/blocks/ImageUtils.h"

#include "raster/Blend.h"
#include "raster/Geometry.h"
#include "raster/Resample.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace ImageUtils {
namespace {

int cutSide(double length) {
    // Written as a negation so that NaN is refused as well.
    if (!(length > 0))
        throw std::invalid_argument("A picture cannot be scaled from or to nothing");
    // Checked before the cast, which is undefined for a value that an int cannot hold.
    if (length > std::numeric_limits<int>::max())
        throw std::bad_alloc();
    return std::max(1, static_cast<int>(length));
}

QSize nearestSize(QSizeF size) {
    // Rounds 2.5 up to 3. A length of 0 or less goes on unrounded, since an added 0.5 could turn
    // it into a valid side and hide the error.
    const auto side = [](double length) { return cutSide(length > 0 ? length + 0.5 : length); };
    return {side(size.width()), side(size.height())};
}

Image onGround(const Layer& picture, const Ground& ground) {
    if (ground)
        return flattened(picture, *ground);
    return static_cast<Image>(picture).asTransparent();
}

Image turned(const Image& source, Turn turn) {
    // Uses the enumerator's value as the number of clockwise quarter turns, so the order None,
    // Right, Down, Left must stay.
    return reoriented(source, {.quarterTurns = static_cast<int>(turn)});
}

QSize scaledSize(QSize whole, double factorX, double factorY) {
    return {cutSide(whole.width() * factorX), cutSide(whole.height() * factorY)};
}

/// The source, taken to be of size `whole`, scaled and then turned. What the cut size loses is at the right and the
/// bottom of the turned picture.
Image scaled(const Image& source, QSize whole, double factorX, double factorY, Turn turn = Turn::None) {
    const QSize size = scaledSize(whole, factorX, factorY);
    // The part of the source that the cut size covers at the exact scale, converted from pixels of
    // `whole` to pixels of `source`. At 0.1, a 1000 x 333 picture becomes 100 x 33 and uses 1000 x
    // 330; squeezing in the last three rows would distort it. A side raised to 1 pixel can ask for
    // more than there is, hence the bound below.
    const QSizeF kept(size.width() / factorX * (1.0 * source.width() / whole.width()),
                      size.height() / factorY * (1.0 * source.height() / whole.height()));
    QRectF part(QPointF(), kept.boundedTo(source.size()));
    // The part is cut before the turn, so it moves to the edges that the turn takes to the left
    // and top. After a half turn, for example, the source's right edge is on the left.
    if (turn == Turn::Down || turn == Turn::Left)
        part.moveRight(source.width());
    if (turn == Turn::Down || turn == Turn::Right)
        part.moveBottom(source.height());
    return turned(stretched(source, size, part), turn);
}

Image fitted(const Image& source, QSizeF box, const ResizeOptions& options) {
    const QSize whole = options.reducedFrom.value_or(source.size());
    // Scaling comes before the turn, so the box is laid along the sides of the unturned picture.
    if (options.orientBox || options.turn != Turn::None)
        box = boxAlong(whole, box);
    if (box.isEmpty())
        throw std::invalid_argument("Nothing fits into an empty box");
    const double scale = fitScale(whole, box);
    return scaled(source, whole, scale, scale, options.turn);
}

int ceiling(double value) {
    return static_cast<int>(std::ceil(value));
}

/// An area, moved back inside the source where it reaches past it.
QRect inside(QSize source, QPoint corner, QSize size) {
    // Must come before the clamps, whose upper limit would otherwise fall below 0.
    size = size.boundedTo(source);
    return {std::clamp(corner.x(), 0, source.width() - size.width()),
            std::clamp(corner.y(), 0, source.height() - size.height()), size.width(), size.height()};
}

Layer centreWindow(const Image& source, QSizeF box) {
    const auto start = [](int length, double wanted) { return std::max(0, static_cast<int>((length - wanted) / 2)); };
    return window(source,
                  {QPoint(start(source.width(), box.width()), start(source.height(), box.height())), nearestSize(box)});
}

} // namespace

QSizeF boxAlong(QSize size, QSizeF box) {
    const double longer = std::max(box.width(), box.height());
    const double shorter = std::min(box.width(), box.height());
    return {size.width() < size.height() ? shorter : longer, size.width() > size.height() ? shorter : longer};
}

double fitScale(QSize size, QSizeF box) {
    // The order of these divisions decides whether a side comes out a hair below a whole number.
    return 1 / std::max(size.width() / box.width(), size.height() / box.height());
}

QSize fittedSize(QSize size, QSizeF box) {
    const double scale = fitScale(size, box);
    return scaledSize(size, scale, scale);
}

Image matrixResizeImage(const Image& source, QSizeF box, const ResizeOptions& options) {
    switch (options.mode) {
    case Resize::Stretch: return onGround(stretched(source, nearestSize(box)), options.ground);
    case Resize::SquareCrop:
        return onGround(window(source, squareCropArea(source.size(), options.position)), options.ground);
    case Resize::CentreWindow: return onGround(centreWindow(source, box), options.ground);
    case Resize::Fit: break;
    }
    return onGround(fitted(source, box, options), options.ground);
}

Image onlyRotation(Turn turn, const Image& source, Ground ground) {
    return turn == Turn::None ? Image() : onGround(turned(source, turn), ground);
}

Image rotateImage(const Image& source, Ground ground, Turn direction) {
    return onlyRotation(direction == Turn::Right ? Turn::Right : Turn::Left, source, ground);
}

QRect squareCropArea(QSize source, std::optional<double> position) {
    const int side = std::min(source.width(), source.height());
    const int longer = std::max(source.width(), source.height());
    // The same start serves both axes, because `inside` forces it to 0 along the shorter side. A
    // 300 x 200 source gives 50 and is cut at 50, 0; a position of 1 gives 300 and is moved back
    // to 100.
    const int start = ceiling(position ? *position * longer : (longer - side) / 2.0);
    return inside(source, {start, start}, {side, side});
}

QRect aspectRatioArea(QSize source, double ratio, std::optional<double> position) {
    const double w = source.width();
    const double h = source.height();
    const auto crop = [&](double left, double top, QSizeF size) {
        return inside(source, {static_cast<int>(left), static_cast<int>(top)}, nearestSize(size));
    };
    // Without a position a portrait source is cut from the top: 300 x 400 at 1.25 gives 300 x 375.
    // If that height does not fit, the full height is kept and the width is centred, as 280 x 350
    // in a 300 x 350 source.
    if (w < h) {
        const double top = std::ceil(position.value_or(0) * h);
        return w * ratio > h ? crop((w - h / ratio) / 2, top, {h / ratio, h}) : crop(0, top, {w, w * ratio});
    }
    // A 400 x 300 source at 1.25 would need a height of 320, so it keeps 300 and takes the middle
    // 375 columns.
    if (w / ratio > h)
        return crop(position.value_or(std::ceil(w - h * ratio) / 2), 0, {h * ratio, h});
    // Square sources come here too. Without a position the window lies at the bottom: 300 x 300
    // gives 300 x 240, starting at 60.
    return crop(0, position.value_or(std::ceil(h - w / ratio)), {w, w / ratio});
}

Image aspectRatioCrop(const Image& source, double ratio, std::optional<double> position) {
    return onGround(window(source, aspectRatioArea(source.size(), ratio, position)), {});
}

Image ResizeToScaleFactor(const Image& source, double factorX, double factorY) {
    return scaled(source, source.size(), factorX, factorY).asTransparent();
}

Image generateThumb(const Image& source, QSizeF box) {
    // Halves a side only if the half still exceeds the box, rounding an odd side up.
    const auto halved = [](int length, double wanted) { return length / 2.0 > wanted ? (length + 1) / 2 : length; };
    const Image half =
        fitted(source, QSize(halved(source.width(), box.width()), halved(source.height(), box.height())), {});
    // One short side is enough to prevent this. For a 100 x 100 box, a 1000 x 150 source is fitted
    // into 500 x 150 as 500 x 75, which is then stretched.
    const bool covers = half.width() >= box.width() && half.height() >= box.height();
    return matrixResizeImage(half, box, {.mode = covers ? Resize::CentreWindow : Resize::Stretch, .ground = onWhite});
}

} // namespace ImageUtils
