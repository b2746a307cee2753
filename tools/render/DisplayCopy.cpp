#include "render/DisplayCopy.h"

#include "core/PublicVarsList.h"
#include "imaging/blocks/ImageUtils.h"

#include <algorithm>

namespace {

/// The display box of the default device: a 640 x 1136 screen at 96 dpi.
QSize defaultDisplayBox() {
    return PublicVarsList({640, 1136}, 96).displayBox();
}

} // namespace

DisplayFit displayFitOf(QSize photo) {
    const QSize box = defaultDisplayBox();
    if (photo.width() <= box.width() && photo.height() <= box.height())
        return {photo, 1};
    // The display copy's sides are cut, as the fit cuts them.
    const double fit = ImageUtils::fitScale(photo, box);
    const QSize size(std::max(1, static_cast<int>(photo.width() * fit)),
                     std::max(1, static_cast<int>(photo.height() * fit)));
    return {size, static_cast<double>(photo.width()) / size.width()};
}

Image displayCopyOf(const Image& photo) {
    const QSize box = defaultDisplayBox();
    if (photo.width() <= box.width() && photo.height() <= box.height())
        return photo;
    return ImageUtils::matrixResizeImage(photo, box, {.ground = ImageUtils::onWhite});
}
