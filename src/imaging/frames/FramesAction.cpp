#include "imaging/frames/FramesAction.h"

#include "imaging/blocks/ImageUtils.h"
#include "imaging/frames/Borders.h"
#include "imaging/frames/Cards.h"
#include "imaging/frames/Postage.h"
#include "raster/Blend.h"
#include "raster/Resample.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

/// The range of a window that leaves `room` of the photo's longer side free.
WindowRange rangeAlong(double room, double longerSide) {
    return {room / 2 / longerSide, room / longerSide, room / longerSide >= 0.01};
}

WindowRange squareWindowRange(double width, double height) {
    WindowRange range = rangeAlong(std::abs(width - height), std::max(width, height));
    range.isOpen |= width > height;
    return range;
}

WindowRange oblongWindowRange(double width, double height, double ratio) {
    const auto inPixels = [](double start, double end) { return WindowRange{start, end, end > 5}; };
    if (width < height)
        return width * ratio > height ? WindowRange() : rangeAlong(height - width * ratio, height);
    if (width == height)
        return inPixels(0, std::ceil(height - height / ratio));
    if (width / ratio <= height)
        return inPixels(0, height - width / ratio);
    const double room = std::ceil(width - height * ratio);
    return inPixels(room / 2, room);
}

/// The row drawn on the photo, whose display copy has `shown` pixels; on a display copy, `whole` is the working photo's
/// size in the copy's pixels (none: the photo's own). A card shows the photo's window `area`, `shift` of the photo's
/// pixels from the preview's.
Image drawn(const Image& photo, const FrameEntry& row, const QRect& area, QSize shown, double scale, QSizeF whole = {},
            QPointF shift = {}) {
    const double amount = row.amount.value_or(row.startAmount());
    switch (row.method) {
    case FrameMethod::Frames:
    case FrameMethod::Mask: return loadFrames(photo, row, amount / 100);
    case FrameMethod::Polaroid: return polaroid(photo, area, row, scale);
    case FrameMethod::PolaroidNew:
    case FrameMethod::Vintage: return polaroidNew(photo, area, row, scale, shift);
    case FrameMethod::PolaroidAcpect: return polaroidAspect(photo, area, row, scale, shift);
    case FrameMethod::Postage: return postage(photo, shown, scale);
    case FrameMethod::Rounded: return roundedCorner(photo, amount * scale, shown, scale);
    case FrameMethod::BasicBorder: return basicBorder(photo, amount * scale, row.borderColor, shown, scale);
    case FrameMethod::DropShadow: return zvDropShadow(photo, amount * scale, shown, scale);
    case FrameMethod::SquareFit: return squareFit(photo, row.isColorValue, whole);
    }
    return {};
}

/// The photo's pixels nearest to an area of its display copy, which `scale` of them make one of, inside the photo.
QRect onPhoto(const QRect& area, double scale, QSize photo) {
    const auto along = [scale](int length) { return roundHalfUp(length * scale); };
    const QSize size = QSize(along(area.width()), along(area.height())).boundedTo(photo);
    return {std::clamp(along(area.x()), 0, photo.width() - size.width()),
            std::clamp(along(area.y()), 0, photo.height() - size.height()), size.width(), size.height()};
}

} // namespace

Image FramesAction::doCall(const Image& photo, const FrameEntry& row, std::optional<double> position, double scale) {
    const QSize shown(roundHalfUp(photo.width() / scale), roundHalfUp(photo.height() / scale));
    return drawn(photo, row, cardWindow(photo.size(), row, position), shown, scale);
}

double FramesAction::photoScale(QSize photo, const FrameEntry& row, double scale) {
    switch (row.method) {
    case FrameMethod::Polaroid: return polaroidScale(photo, row, scale);
    case FrameMethod::Postage: return 1 / postageReduction;
    case FrameMethod::Rounded: return roundedScale;
    case FrameMethod::BasicBorder: return basicBorderScale(photo, row.amount.value_or(row.startAmount()) * scale);
    case FrameMethod::DropShadow: return dropShadowScale;
    case FrameMethod::SquareFit: return squareFitScale(photo);
    case FrameMethod::Frames:
    case FrameMethod::Mask:
    case FrameMethod::PolaroidNew:
    case FrameMethod::PolaroidAcpect:
    case FrameMethod::Vintage: return 1;
    }
    return 1;
}

QRect FramesAction::Drawing::shownWindow(const FrameEntry& row, std::optional<double> share) const {
    std::optional<double> position;
    if (share)
        position = *share * windowRange(display.size, row).positionMax;
    return cardWindow(display.size, row, position);
}

FramesAction::Drawing FramesAction::Drawing::on(QSize source, const DisplayFit& display,
                                                std::optional<double> sourceScale) {
    const double scale = sourceScale ? *sourceScale : display.scaleOf(source);
    return {display, source, scale, QSizeF(display.photo.isValid() ? display.photo : source) * (scale / display.scale)};
}

Image FramesAction::drawnFor(const Image& source, const FrameEntry& row, const DisplayFit& display,
                             std::optional<double> share, std::optional<double> sourceScale) {
    const Drawing drawing = Drawing::on(source.size(), display, sourceScale);
    // A card's window is found on the display copy, and the saved card shows the photo's pixels nearest to the
    // preview's. Found on the photo by the same rules it would lie up to a pixel of the display copy elsewhere, and be
    // of another size, where the fit cut the display copy's sides to whole pixels.
    const QRect shown = drawing.shownWindow(row, share);
    const QRect area = onPhoto(shown, drawing.scale, source.size());
    return drawn(source, row, area, display.size, drawing.scale, drawing.whole,
                 QPointF(area.topLeft()) - QPointF(shown.topLeft()) * drawing.scale);
}

QSize FramesAction::drawnSize(QSize photo, const FrameEntry& row, const DisplayFit& display,
                              std::optional<double> share) {
    const Drawing drawing = Drawing::on(photo, display);
    switch (row.method) {
    case FrameMethod::SquareFit: {
        const int side = roundHalfUp(std::min(drawing.whole.width(), drawing.whole.height()));
        return {side, side};
    }
    case FrameMethod::Polaroid:
    case FrameMethod::PolaroidNew:
    case FrameMethod::PolaroidAcpect:
    case FrameMethod::Vintage:
        return cardSize(onPhoto(drawing.shownWindow(row, share), drawing.scale, photo).size(), row, drawing.scale);
    default: return photo;
    }
}

double FramesAction::previewScale(const FrameEntry& row, const DisplayFit& display, QSize box,
                                  std::optional<double> share) {
    // The preview is reduced from three times its size, as the applied picture is reduced from its full size. The
    // reduction is by a whole number of the copy's pixels to one of the shown picture's: by a fraction, each shown
    // pixel would average its own mix of the copy's and come out softer and other than the applied one's.
    constexpr int oversampling = 3;
    const QSize applied = drawnSize(display.photo, row, display, share);
    const bool fits = applied.width() <= box.width() && applied.height() <= box.height();
    const double fit = fits ? 1 : ImageUtils::fitScale(applied, box);
    return std::min(oversampling * display.scale * fit, display.scale);
}

Image FramesAction::shownOnceApplied(const Image& copy, double copyScale, const FrameEntry& row,
                                     const DisplayFit& display, QSize box, std::optional<double> share) {
    const QSize applied = drawnSize(display.photo.isValid() ? display.photo : copy.size(), row, display, share);
    const Image framed = drawnFor(copy, row, display, share, copyScale);
    const bool fits = applied.width() <= box.width() && applied.height() <= box.height();
    const double fit = fits ? 1 : ImageUtils::fitScale(applied, box);
    const QSize shown = fits ? applied : ImageUtils::fittedSize(applied, box);
    // The part of the copy's frame that the display copy of the applied frame shows, at the same scale: the fit cut
    // that copy's sides to whole pixels.
    const double perShown = copyScale / display.scale / fit;
    if (framed.size() == shown && perShown == 1)
        return framed;
    return flattened(stretched(framed, shown, QRectF(0, 0, shown.width() * perShown, shown.height() * perShown)),
                     0xFFFFFF);
}

std::optional<double> FramesAction::startShare(QSize display, const FrameEntry& row) {
    const WindowRange range = windowRange(display, row);
    return range.isOpen ? std::optional(range.positionDef / range.positionMax) : std::nullopt;
}

WindowRange FramesAction::windowRange(QSize photo, const FrameEntry& row) {
    switch (row.method) {
    case FrameMethod::Polaroid:
    case FrameMethod::PolaroidNew:
    case FrameMethod::Vintage: return squareWindowRange(photo.width(), photo.height());
    case FrameMethod::PolaroidAcpect: return oblongWindowRange(photo.width(), photo.height(), row.aspRatio);
    default: return {};
    }
}
