#pragma once

#include "raster/Image.h"

#include <QRect>
#include <optional>

struct FrameEntry;

// The frames that put a window of the photo on a card.

/// Where a card of this row cuts its window from a photo of this size: a square of the shorter side, or an oblong of
/// the row's ratio; `position` is in the units of `FramesAction::doCall`.
QRect cardWindow(QSize photo, const FrameEntry& row, std::optional<double> position);

/// The window `area` of the photo on paper with a wide foot. A preview's card is at most 471 x 531, and a full-size one
/// at most 841 wide; both caps are on the display copy, which `scale` of the photo's pixels make one of.
Image polaroid(const Image& photo, const QRect& area, const FrameEntry& row, double scale = 1);
/// The size of the card that `polaroid`, `polaroidNew` or `polaroidAspect`, by the row's method, makes around a window
/// of this size, without drawing it.
QSize cardSize(QSize window, const FrameEntry& row, double scale = 1);
/// How many of the card's pixels `polaroid` gives to one of the photo's.
double polaroidScale(QSize photo, const FrameEntry& row, double scale = 1);
/// The square window `area` of the photo on the row's picture, which keeps its proportions. The window lies on whole
/// pixels of the display copy, which `scale` of the photo's pixels make one of. `shift` is how far `area` begins from
/// the preview's window at that scale, in the photo's pixels, where the window was found on the display copy and
/// `area` is the photo's pixels nearest to it; the saved card lays the photo where the preview's lies.
Image polaroidNew(const Image& photo, const QRect& area, const FrameEntry& row, double scale = 1, QPointF shift = {});
/// The oblong window `area` on the row's picture, which is turned for a portrait window, placed as by `polaroidNew`.
Image polaroidAspect(const Image& photo, const QRect& area, const FrameEntry& row, double scale = 1,
                     QPointF shift = {});
