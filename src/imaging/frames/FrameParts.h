#pragma once

#include "raster/Layer.h"

struct FrameEntry;

/// The row's frame picture, given a quarter turn clockwise if asked.
Image framePicture(const FrameEntry& row, bool turned = false);

/// The paper of the plain instant card and of the stamp; it repeats seamlessly.
Image polaroidTex1();

/// The source with a soft shadow inside its edges, as if it lay a little below what surrounds it.
Layer recessed(const Layer& source, double blur, double alpha, QRgb colour = 0x000000);

/// A picture and where it lies on a larger one.
struct Placed {
    Layer picture;
    QPoint at;
};

/// The photo shrunk as its preview shrank the display copy, of `shown` pixels, by `factor` along each side into a
/// picture of `reduced` pixels at `inset` from the copy's corner; `scale` of the photo's pixels make one of the copy's.
/// The picture lies on whole pixels of the photo, and shows each part of it where the preview's showed it at that
/// scale: its pixels are the photo's taken from a place a part of a pixel off, not the photo's corner moved by the
/// rounding, and what the fit cut from the copy is left out as the preview left it out.
Placed shrunkAsShown(const Image& photo, QSizeF factor, QSize reduced, QPoint inset, double scale);

/// The source with its corners rounded off to transparency.
Layer RoundedCorner(const Layer& source, double radius);
