#include "imaging/blocks/DisplayFit.h"

#include "imaging/blocks/ImageUtils.h"

DisplayFit displayFitIn(QSize photo, QSize box) {
    if (photo.width() <= box.width() && photo.height() <= box.height())
        return {photo, 1};
    return {ImageUtils::fittedSize(photo, box), 1 / ImageUtils::fitScale(photo, box)};
}
