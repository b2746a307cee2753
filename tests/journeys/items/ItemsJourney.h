#pragma once

#include "../editor/EditorJourney.h"

/// The editor with a grey photo, on which texts and stickers are told apart by their colours.
class ItemsJourney : public EditorJourney {
protected:
    static constexpr QRgb grey = 0x808080;

    void openGreyPhoto(const DeviceProfile& device = desktop());

    /// The active item's frame and its handle.
    QRectF frame() const { return boundsOf("_boundingRect"); }
    QPointF handle() const { return boundsOf("bottomRightCircle").center(); }

    /// The part of the screen that shows the photo.
    Image canvas() const;
    /// The box round everything of that colour, in fractions of the picture's size. Null when there is nothing.
    static QRectF extentOf(const Image& picture, QRgb colour);
    /// The colour that the open palette shows under the middle of its marker, or nothing when the marker reaches
    /// outside the palette.
    std::optional<QRgb> seenUnderMarker();
    /// The share of a screenshot of the canvas in which the applied step looks clearly different.
    double shareChangedSince(const Image& shown);
};

MATCHER_P2(LiesAt, wanted, tolerance, "") {
    *result_listener << "which is " << arg.left() << ", " << arg.top() << " to " << arg.right() << ", " << arg.bottom();
    return !arg.isEmpty() && (arg.topLeft() - wanted.topLeft()).manhattanLength() <= tolerance &&
           (arg.bottomRight() - wanted.bottomRight()).manhattanLength() <= tolerance;
}
