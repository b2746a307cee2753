#include "render/DisplayCopy.h"

#include "core/PublicVarsList.h"
#include "imaging/blocks/ImageUtils.h"

#include <algorithm>

DisplayFit displayFitOf(QSize photo) {
    // The default device: a 640 x 1136 screen at 96 dpi.
    const QSize box = PublicVarsList({640, 1136}, 96).displayBox();
    if (photo.width() <= box.width() && photo.height() <= box.height())
        return {photo, 1};
    // The display copy's sides are cut, as the fit cuts them.
    const double fit = ImageUtils::fitScale(photo, box);
    const QSize size(std::max(1, static_cast<int>(photo.width() * fit)),
                     std::max(1, static_cast<int>(photo.height() * fit)));
    return {size, static_cast<double>(photo.width()) / size.width()};
}
