#pragma once

#include "raster/Image.h"

#include <QSize>

/// How the editor on the default device shows a working photo of this size: the size of its display copy, and how
/// many of the photo's pixels stand for one of the copy's. A size that a recipe gives in pixels is meant on the display
/// copy, so the full-size result multiplies it by `scale`; a photo that fits the display box has a scale of 1.
struct DisplayFit {
    QSize size;
    double scale = 1;
};

DisplayFit displayFitOf(QSize photo);

/// The display copy itself, of the size that `displayFitOf` gives.
Image displayCopyOf(const Image& photo);
