/*
 * Numbers new photos from 1 upwards, since 0 is PhotoId::None; copies keep their id.
 */
#include "collage/model/CellPhoto.h"

namespace {

PhotoId newId() {
    static int last = 0;
    return PhotoId{++last};
}

} // namespace

CellPhoto::CellPhoto(QString path, Image image)
    : id(newId()), bitmapDataPath(std::move(path)), pixels(std::move(image)), size(pixels.size()) {}
