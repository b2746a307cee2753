#pragma once

#include <QSize>

/// How a display copy shows its photo: the copy's size, and how many of the photo's pixels stand for one of the copy's.
/// A size that a recipe gives in pixels is meant on the display copy, and a full-size result multiplies it by `scale`.
/// That is the scale of the fit that made the copy. The fit cuts the copy's sides to whole pixels, so the ratio of the
/// photo's sides to the copy's can be larger by nearly a pixel's worth, and would draw the saved picture that much
/// larger than its preview.
struct DisplayFit {
    QSize size;
    double scale = 1;

    /// How many pixels of `source`, which is the display copy or the photo that it shows, stand for one of the copy's.
    double scaleOf(QSize source) const { return source == size ? 1 : scale; }
};

/// The display copy of a photo of this size in the display box: the photo itself where it fits, or else its fit.
DisplayFit displayFitIn(QSize photo, QSize box);
