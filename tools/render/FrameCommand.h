#pragma once

#include "imaging/frames/FrameEntry.h"
#include "raster/Image.h"

/// The frame at its start values as the editor on the default device draws it: the saved result when the photo is a
/// working photo, and the preview when it is a display copy (a photo that fits the display box).
Image framedAtStart(const Image& photo, const FrameEntry& row);

/// How many of that result's pixels go to one of the photo's, along each side.
double photoScaleAtStart(QSize photo, const FrameEntry& row);
