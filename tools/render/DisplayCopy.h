#pragma once

#include "imaging/blocks/DisplayFit.h"
#include "raster/Image.h"

/// How the editor on the default device shows a working photo of this size. A size that a recipe gives in pixels is
/// meant on the display copy, so the full-size result multiplies it by the fit's `scale`; a photo that fits the display
/// box has a scale of 1.
DisplayFit displayFitOf(QSize photo);

/// The display copy itself, of the size that `displayFitOf` gives.
Image displayCopyOf(const Image& photo);
