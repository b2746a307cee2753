#pragma once

#include "imaging/blocks/DisplayFit.h"
#include "imaging/frames/FrameEntry.h"
#include "raster/Image.h"

/// The frame at its start values as the editor on the default device draws it: the saved result when the photo is a
/// working photo, and the preview when it is a display copy (a photo that fits the display box).
Image framedAtStart(const Image& photo, const FrameEntry& row);
/// The same on the working photo of `display`, or on its display copy as the preview.
Image framedAtStart(const Image& source, const FrameEntry& row, const DisplayFit& display);

/// How many of that result's pixels go to one of the photo's, along each side.
double photoScaleAtStart(QSize photo, const FrameEntry& row);

/// How many of a saved frame's pixels stand for one of its preview's: as many as of the working photo's for one of
/// the display copy's, `scale`, but the instant card is capped at widths of its own and keeps its proportions.
inline double savedPerPreviewPixel(const FrameEntry& row, QSize preview, QSize saved, double scale) {
    return row.method == FrameMethod::Polaroid ? static_cast<double>(saved.width()) / preview.width() : scale;
}
