#include "imaging/frames/Cards.h"

#include "imaging/blocks/ImageUtils.h"
#include "imaging/frames/FrameEntry.h"
#include "imaging/frames/FrameParts.h"
#include "raster/Geometry.h"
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

/// The photo's pixels in the window.
Image cut(const Image& photo, const QRect& area) {
    return static_cast<Image>(window(photo, area)).asTransparent();
}

/// A size in the photo's pixels as pixels of the display copy, which `scale` of the photo's make one of. A saved
/// card's window is the photo's pixels nearest to the preview's, so its sides come back as the preview's.
QSize onDisplay(QSize size, double scale) {
    return {roundHalfUp(size.width() / scale), roundHalfUp(size.height() / scale)};
}

/// The scale that makes a side of the picture longer than that of the window by so many per cent.
double scaleAround(double window, double picture, double percent) {
    return window / picture * (1 + percent / 100);
}

/// The picture scaled by these factors around a window on the display copy, its sides cut to whole pixels as on the
/// preview: the card's size on the display copy.
QSize shownCard(QSize picture, double scaleX, double scaleY) {
    return QSize(static_cast<int>(picture.width() * scaleX), static_cast<int>(picture.height() * scaleY))
        .expandedTo({1, 1});
}

/// A card's size on the display copy at the photo's scale.
QSize atScale(QSize shown, double scale) {
    return {roundHalfUp(shown.width() * scale), roundHalfUp(shown.height() * scale)};
}

/// The picture as a card of that size on the display copy, at the photo's scale.
Layer cardOf(const Image& picture, QSize shown, double scale) {
    return flattened(stretched(picture, atScale(shown, scale)));
}

/// The size of the instant card around a square window with sides this long, and the side that it shows it at.
struct PolaroidCard {
    int side;
    QSize size;
};

PolaroidCard polaroidCard(int window, const FrameEntry& row, double scale) {
    const int side = polaroidSide(window, row, scale);
    const int width = int(std::ceil(side * cardPerWindow));
    return {side, {width, roundHalfUp(previewCard.height() * width / previewCard.width())}};
}

/// The card of `polaroidNew` on the display copy around a window of this size in the photo's pixels.
QSize squareCardShown(QSize window, QSize picture, const FrameEntry& row, double scale) {
    const QSize shownWindow = onDisplay(window, scale);
    const double enlarged = scaleAround(shownWindow.width(), picture.width(), row.frameFactor);
    return shownCard(picture, enlarged, enlarged);
}

/// The card of `polaroidAspect` on the display copy around a window of this size in the photo's pixels, the picture
/// already turned for a portrait window.
QSize oblongCardShown(QSize window, QSize picture, const FrameEntry& row, double scale) {
    const bool exchanged = window.height() > window.width() && row.irregular;
    const double wider = exchanged ? row.frameFactor2 : row.frameFactor;
    const double taller = exchanged ? row.frameFactor : row.frameFactor2;
    const QSize shownWindow = onDisplay(window, scale);
    return shownCard(picture, scaleAround(shownWindow.width(), picture.width(), wider),
                     scaleAround(shownWindow.height(), picture.height(), taller));
}

QSize turnedSize(QSize size, bool turned) {
    return turned ? size.transposed() : size;
}

/// The window on the card at the corner, given in pixels of the display copy, which snaps to whole ones as on the
/// preview. The window's photo is `shift` of its pixels from where the preview's begins at the photo's scale, and the
/// saved card moves it back by as much, in one rounding with the corner's: rounded apart, the two errors could add up
/// to nearly a pixel of the photo, a third of one on the display copy.
Layer mounted(const Layer& card, const Layer& window, QPointF corner, Blend mode, double scale, QPointF shift) {
    const auto along = [scale](double at, double moved) { return roundHalfUp(roundHalfUp(at) * scale + moved); };
    const QPoint at(along(corner.x(), shift.x()), along(corner.y(), shift.y()));
    return blended(card, recessed(window, window.width() / 72.0, 1), {.mode = mode, .at = at});
}

} // namespace

QRect cardWindow(QSize photo, const FrameEntry& row, std::optional<double> position) {
    if (row.method == FrameMethod::PolaroidAcpect)
        return ImageUtils::aspectRatioArea(photo, row.aspRatio, position);
    return ImageUtils::squareCropArea(photo, position);
}

Image polaroid(const Image& photo, const QRect& area, const FrameEntry& row, double scale) {
    const Image window = cut(photo, area);
    const auto [side, size] = polaroidCard(window.width(), row, scale);
    const int margin = (size.width() - side + 1) / 2;
    // The photo's shadow takes the same share of its side as on the preview's card.
    const double shadow = 10 * side / capped(window.width() / scale, previewCard.width());

    const Layer card = recessed(stretched(polaroidTex1(), size), side / 72.0, 0.2);
    return blended(card, recessed(stretched(window, {side, side}), shadow, 0.8), {.at = {margin, margin}});
}

double polaroidScale(QSize photo, const FrameEntry& row, double scale) {
    const int window = std::min(photo.width(), photo.height());
    return static_cast<double>(polaroidSide(window, row, scale)) / window;
}

Image polaroidNew(const Image& photo, const QRect& area, const FrameEntry& row, double scale, QPointF shift) {
    Layer window = cut(photo, area);
    if (row.isRoundedCorner)
        window = RoundedCorner(window, window.width() / 18.0);

    // The card is laid out around the preview's window, so that it comes out the same on the saved picture.
    const Image picture = framePicture(row);
    const QSize shown = squareCardShown(window.size(), picture.size(), row, scale);
    return mounted(cardOf(picture, shown, scale), window, {shown.width() / row.factorX, shown.height() / row.factorY},
                   row.blendMode, scale, shift);
}

Image polaroidAspect(const Image& photo, const QRect& area, const FrameEntry& row, double scale, QPointF shift) {
    const Image window = cut(photo, area);
    const bool isPortrait = window.height() > window.width();
    const bool exchanged = isPortrait && row.irregular;

    const Image picture = framePicture(row, isPortrait);
    const QSize shown = oblongCardShown(window.size(), picture.size(), row, scale);
    QPointF corner(shown.width() / row.factorX, shown.height() / row.factorY);
    if (exchanged) {
        const double top = shown.height() / row.factorX;
        corner = {row.irregularXY ? top : shown.width() / row.factorY, top};
    }
    return mounted(cardOf(picture, shown, scale), window, corner, row.blendMode, scale, shift);
}

QSize cardSize(QSize window, const FrameEntry& row, double scale) {
    switch (row.method) {
    case FrameMethod::Polaroid: return polaroidCard(window.width(), row, scale).size;
    case FrameMethod::PolaroidAcpect: {
        const bool isPortrait = window.height() > window.width();
        const QSize picture = turnedSize(framePicture(row).size(), isPortrait);
        return atScale(oblongCardShown(window, picture, row, scale), scale);
    }
    default: return atScale(squareCardShown(window, framePicture(row).size(), row, scale), scale);
    }
}
