#pragma once

#include <QSize>

/// How a display copy shows its photo: the photo's size, the copy's, and how many of the photo's pixels stand for one
/// of the copy's. A size that a recipe gives in pixels is meant on the display copy, and a full-size result multiplies
/// it by `scale`. That is the scale of the fit that made the copy. The fit cuts the copy's sides to whole pixels, so
/// the ratio of the photo's sides to the copy's can be larger by nearly a pixel's worth, and would draw the saved
/// picture that much larger than its preview.
///
/// A fit knows two images, the photo and its copy, and no other. The default fit knows none: it takes every image for
/// a photo that is its own display copy.
struct DisplayFit {
    QSize photo;
    QSize size;
    double scale = 1;

    /// How many of `source`'s pixels stand for one of the display copy's: 1 on the copy itself, `scale` on the photo.
    /// Throws std::invalid_argument for a size that is neither, whose scale the fit cannot know.
    double scaleOf(QSize source) const;
    /// The photo's size in pixels of `source`, the display copy or the photo: on the copy, where the fit's cut left it
    /// a part of a pixel short, a little larger than the copy.
    QSizeF photoOn(QSize source) const;
};

/// The display copy of a photo of this size in the display box: the photo itself where it fits, or else its fit.
DisplayFit displayFitIn(QSize photo, QSize box);
