#pragma once

#include "raster/Layer.h"

#include <QRect>
#include <QSizeF>
#include <optional>

/// Fitting, cropping and turning. A side computed from a source and a box that are not empty is at least 1.
namespace ImageUtils {

enum class Turn { None, Right, Down, Left };

/// What a result is drawn on: nothing, which gives a transparent image, or an opaque colour.
using Ground = std::optional<QRgb>;
constexpr Ground onWhite = 0xFFFFFF;

enum class Resize {
    /// The largest size inside the box that keeps the proportions, also when that enlarges.
    Fit,
    Stretch,
    /// The square of the shorter side; the box is not read.
    SquareCrop,
    /// The middle of the source, unscaled, at the size of the box.
    CentreWindow,
};

/// The choices of `matrixResizeImage`.
struct ResizeOptions {
    Resize mode = Resize::Fit;
    /// Where a square crop starts, as a fraction of the longer side; centred without one.
    std::optional<double> position;
    Ground ground;
    /// A fit turns the source first, and then always orients the box.
    Turn turn = Turn::None;
    /// A fit lays the box's longer side along the picture's.
    bool orientBox = false;
    /// The source is a reduced copy of a picture of this size, and a fit comes out as it would from that picture.
    std::optional<QSize> reducedFrom;
};

/// The box with its longer side along the picture's. A square picture gets the longer side both ways.
QSizeF boxAlong(QSize size, QSizeF box);

/// The largest scale at which a picture of that size fits into the box.
double fitScale(QSize size, QSizeF box);
/// The size of that fit, its sides cut to whole pixels as `matrixResizeImage` cuts them.
QSize fittedSize(QSize size, QSizeF box);

Image matrixResizeImage(const Image& source, QSizeF box, const ResizeOptions& options = {});

/// The null image for `Turn::None`.
Image onlyRotation(Turn turn, const Image& source, Ground ground = {});

/// A quarter turn: clockwise for `Turn::Right`, otherwise counter-clockwise.
Image rotateImage(const Image& source, Ground ground = onWhite, Turn direction = Turn::Right);

/// Where `Resize::SquareCrop` cuts a source of this size.
QRect squareCropArea(QSize source, std::optional<double> position = {});

/// A window whose longer side is `ratio` times its shorter one, always inside the source. The position is in pixels,
/// but a fraction of the height for a portrait source.
Image aspectRatioCrop(const Image& source, double ratio = 1.25, std::optional<double> position = {});
/// Where `aspectRatioCrop` cuts a source of this size.
QRect aspectRatioArea(QSize source, double ratio = 1.25, std::optional<double> position = {});

Image ResizeToScaleFactor(const Image& source, double factorX, double factorY);

/// An opaque thumbnail: the middle of the source at half size, or all of a small source stretched.
Image generateThumb(const Image& source, QSizeF box);

} // namespace ImageUtils
