#include "render/DisplayCopy.h"

#include "core/PublicVarsList.h"
#include "imaging/blocks/ImageUtils.h"

namespace {

/// The display box of the default device: a 640 x 1136 screen at 96 dpi.
QSize defaultDisplayBox() {
    return PublicVarsList({640, 1136}, 96).displayBox();
}

} // namespace

DisplayFit displayFitOf(QSize photo) {
    return displayFitIn(photo, defaultDisplayBox());
}

Image displayCopyOf(const Image& photo) {
    const QSize box = defaultDisplayBox();
    if (photo.width() <= box.width() && photo.height() <= box.height())
        return photo;
    return ImageUtils::matrixResizeImage(photo, box, {.ground = ImageUtils::onWhite});
}
