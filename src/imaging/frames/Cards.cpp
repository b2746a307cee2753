#include "imaging/frames/Cards.h"

#include "imaging/blocks/ImageUtils.h"
#include "imaging/frames/FrameEntry.h"
#include "imaging/frames/FrameParts.h"
#include "raster/Resample.h"
#include "raster/Rounding.h"

#include <algorithm>

namespace {

constexpr double cardPerWindow = 1.14;
// The card keeps the proportions of the preview's, and its caps are widths on the display copy.
constexpr QSizeF previewCard(470, 530);

/// The side of the window, made small enough for the card not to pass the cap.
double capped(double side, double cap) {
    return side * cardPerWindow > cap ? std::ceil(cap / cardPerWindow) : side;
}

/// The side at which the instant card shows a square window of the photo with sides this long.
int polaroidSide(int window, const FrameEntry& row, double scale) {
    return int(capped(window, (row.isBig ? 840 : previewCard.width()) * scale));
}

Image squareWindow(const Image& photo, std::optional<double> position) {
    return ImageUtils::matrixResizeImage(photo, {}, {.mode = ImageUtils::Resize::SquareCrop, .position = position});
}

/// The picture enlarged, its sides cut to whole pixels of the display copy as on the preview, so that the saved card
/// has the preview's proportions.
Layer cardOf(const Image& picture, double scaleX, double scaleY, double scale) {
    const auto cut = [scale](double length) { return roundHalfUp(static_cast<int>(length / scale) * scale); };
    const QSize size(cut(picture.width() * scaleX), cut(picture.height() * scaleY));
    return flattened(stretched(picture, size.expandedTo({1, 1})));
}

/// The scale that makes a side of the picture longer than that of the window by so many per cent.
double scaleAround(double window, double picture, double percent) {
    return window / picture * (1 + percent / 100);
}

/// The window on the card at the corner, which snaps to whole pixels of the display copy as on the preview.
Layer mounted(const Layer& card, const Layer& window, QPointF corner, Blend mode, double scale) {
    const auto snapped = [scale](double length) { return roundHalfUp(roundHalfUp(length / scale) * scale); };
    const QPoint at(snapped(corner.x()), snapped(corner.y()));
    return blended(card, recessed(window, window.width() / 72.0, 1), {.mode = mode, .at = at});
}

} // namespace

Image polaroid(const Image& photo, const FrameEntry& row, std::optional<double> position, double scale) {
    const Image window = squareWindow(photo, position);
    const int side = polaroidSide(window.width(), row, scale);
    const int width = int(std::ceil(side * cardPerWindow));
    const int height = roundHalfUp(previewCard.height() * width / previewCard.width());
    const int margin = (width - side + 1) / 2;
    // The photo's shadow takes the same share of its side as on the preview's card.
    const double shadow = 10 * side / capped(window.width() / scale, previewCard.width());

    const Layer card = recessed(stretched(polaroidTex1(), {width, height}), side / 72.0, 0.2);
    return blended(card, recessed(stretched(window, {side, side}), shadow, 0.8), {.at = {margin, margin}});
}

double polaroidScale(QSize photo, const FrameEntry& row, double scale) {
    const int window = std::min(photo.width(), photo.height());
    return static_cast<double>(polaroidSide(window, row, scale)) / window;
}

Image polaroidNew(const Image& photo, const FrameEntry& row, std::optional<double> position, double scale) {
    Layer window = squareWindow(photo, position);
    if (row.isRoundedCorner)
        window = RoundedCorner(window, window.width() / 18.0);

    const Image picture = framePicture(row);
    const double enlarged = scaleAround(window.width(), picture.width(), row.frameFactor);
    const Layer card = cardOf(picture, enlarged, enlarged, scale);
    return mounted(card, window, {card.width() / row.factorX, card.height() / row.factorY}, row.blendMode, scale);
}

Image polaroidAspect(const Image& photo, const FrameEntry& row, std::optional<double> position, double scale) {
    const Image window = ImageUtils::aspectRatioCrop(photo, row.aspRatio, position);
    const bool isPortrait = window.height() > window.width();
    const bool exchanged = isPortrait && row.irregular;

    const Image picture = framePicture(row, isPortrait);
    const double wider = exchanged ? row.frameFactor2 : row.frameFactor;
    const double taller = exchanged ? row.frameFactor : row.frameFactor2;
    const Layer card = cardOf(picture, scaleAround(window.width(), picture.width(), wider),
                              scaleAround(window.height(), picture.height(), taller), scale);

    QPointF corner(card.width() / row.factorX, card.height() / row.factorY);
    if (exchanged) {
        const double top = card.height() / row.factorX;
        corner = {row.irregularXY ? top : card.width() / row.factorY, top};
    }
    return mounted(card, window, corner, row.blendMode, scale);
}
