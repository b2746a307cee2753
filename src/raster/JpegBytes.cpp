/*
 * Encodes a picture as a JPEG in memory, flattened first because the format has no alpha.
 */
#include "raster/JpegBytes.h"

#include "raster/Blend.h"
#include "raster/SrgbTag.h"

#include <QBuffer>
#include <QImage>
#include <stdexcept>

QByteArray jpegBytes(const Image& image, int quality) {
    QBuffer buffer;
    // The tagged view borrows the pixels of a temporary QImage, which lives just until this
    // expression ends, so the save has to be part of it.
    if (!taggedSrgb(Image(flattened(image)).toQImage()).save(&buffer, "jpeg", quality))
        throw std::runtime_error("The picture cannot be encoded");
    return buffer.data();
}
