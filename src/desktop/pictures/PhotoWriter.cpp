/*
 * Encodes pictures as JPEG or PNG and writes them as new files. The choice depends on the pixels
 * themselves, not on the image format: a picture with an alpha channel that is opaque throughout
 * still becomes a JPEG.
 */
#include "desktop/pictures/PhotoWriter.h"

#include "platform/Files.h"
#include "raster/SrgbTag.h"

#include <QBuffer>
#include <QDateTime>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int jpegQuality = 95;
/// Qt's measure for light compression: a large picture is written several times faster.
constexpr int pngQuality = 80;

bool hasTransparency(const QImage& picture) {
    if (!picture.hasAlphaChannel())
        return false;
    const QImage alpha = picture.convertToFormat(QImage::Format_Alpha8);
    for (int y = 0; y < alpha.height(); ++y) {
        // Rows are padded to a multiple of four bytes, so a width of 5 takes 8. Reading just the
        // width keeps the padding from passing for transparency.
        const uchar* row = alpha.constScanLine(y);
        if (std::any_of(row, row + alpha.width(), [](uchar value) { return value != 255; }))
            return true;
    }
    return false;
}

QImage onWhite(const QImage& picture) {
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // The temporary painter ends with this statement, before the image is returned. Black at alpha
    // 128 turns into a grey of about 127.
    QPainter(&flat).drawImage(0, 0, picture);
    return flat;
}

QByteArray encoded(const QImage& picture, const char* format, int quality) {
    QBuffer buffer;
    if (!taggedSrgb(picture).save(&buffer, format, quality))
        throw std::runtime_error("The picture cannot be encoded");
    return buffer.data();
}

} // namespace

QByteArray jpegOf(const QImage& picture) {
    return encoded(hasTransparency(picture) ? onWhite(picture) : picture, "jpeg", jpegQuality);
}

QString writePhoto(const QImage& picture, const QString& pathWithoutSuffix) {
    if (hasTransparency(picture))
        return writeNewFile(pathWithoutSuffix + ".png", encoded(picture, "png", pngQuality));
    return writeNewFile(pathWithoutSuffix + ".jpg", encoded(picture, "jpeg", jpegQuality));
}

QString newPhotoName() {
    // Names repeat within one second, so callers rely on writeNewFile to find a free variant.
    return "Zolvani_" + QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss");
}
