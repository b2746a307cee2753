#pragma once

#include "imaging/blocks/DisplayFit.h"
#include "raster/Image.h"

class Picture;

/// What the user has set for an overlay.
struct OverlayParams {
    /// The strength of the mat, in per cent.
    double amount = 100;
    /// The size of the shape or of the pattern, in per cent.
    double size = 100;
    QRgb color = 0xFFFFFF;
};

/// How an overlay's picture is used.
struct OverlayUse {
    /// Repeats the picture over the whole photo, instead of fitting it in once.
    bool isFill = false;
    /// Copies the photo onto the plain colour through a window in the top-left corner; the amount is not read.
    bool solid = false;
};

/// The photo under a coloured mat that has windows where the shape is opaque. A shape too small to see gives the plain
/// mat. `shownAs` is the display copy that shows the photo, if it is not the display copy itself: a shape or a pattern
/// is laid out on that copy and drawn at its scale, so the saved picture shows it where the preview did.
Image MaskFromShape(const Image& photo, const Picture& shape, const OverlayParams& params, const OverlayUse& use = {},
                    DisplayFit shownAs = {});
