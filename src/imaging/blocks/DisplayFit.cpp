/*
 * Relates sizes on a display copy to sizes on its photo, using the scale of the fit instead of the
 * ratio of the cut sides.
 */
#include "imaging/blocks/DisplayFit.h"

#include "imaging/blocks/ImageUtils.h"

#include <stdexcept>

double DisplayFit::scaleOf(QSize source) const {
    if (source == size || !photo.isValid())
        return 1;
    if (source == photo)
        return scale;
    throw std::invalid_argument("An image that is neither the photo nor its display copy has no scale in their fit");
}

QSizeF DisplayFit::photoOn(QSize source) const {
    // A 1000 x 333 photo in a 100 x 100 box has a 100 x 33 copy, on which this gives 100 x 33.3.
    return QSizeF(photo.isValid() ? photo : source) * (scaleOf(source) / scale);
}

DisplayFit displayFitIn(QSize photo, QSize box) {
    if (photo.width() <= box.width() && photo.height() <= box.height())
        return {photo, photo, 1};
    return {photo, ImageUtils::fittedSize(photo, box), 1 / ImageUtils::fitScale(photo, box)};
}
