#pragma once

#include "raster/Layer.h"

struct FrameEntry;

/// The row's frame picture, given a quarter turn clockwise if asked.
Image framePicture(const FrameEntry& row, bool turned = false);

/// The paper of the plain instant card and of the stamp; it repeats seamlessly.
Image polaroidTex1();

/// The source with a soft shadow inside its edges, as if it lay a little below what surrounds it.
Layer recessed(const Layer& source, double blur, double alpha, QRgb colour = 0x000000);

/// The source with its corners rounded off to transparency.
Layer RoundedCorner(const Layer& source, double radius);
