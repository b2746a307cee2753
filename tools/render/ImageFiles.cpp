/*
 * Reads and writes the commands' pictures, turning an unusable photo or a failed write into the
 * exception that fail throws.
 */
#include "render/ImageFiles.h"

#include "photo/PhotoDecoder.h"
#include "raster/Blend.h"
#include "render/Command.h"

#include <QDir>
#include <QImage>

Image readPhoto(const QString& path) {
    try {
        return loadPhoto(path);
    } catch (const UnusablePhoto& error) {
        fail("cannot read " + path + ": " + error.what());
    }
}

void writeImage(const Image& image, const QString& path) {
    const QFileInfo file(path);
    const bool png = file.suffix().toLower() == "png";
    // For a PNG the quality only trades size for speed.
    const int quality = png ? 80 : 92;
    // Only PNG keeps the image as it is; other suffixes get it flattened, as JPEG has no alpha
    // channel.
    const Image stored = png ? image : static_cast<Image>(flattened(image));
    if (!QDir().mkpath(file.absolutePath()) || !stored.toQImage().save(path, nullptr, quality))
        fail("cannot write " + path);
}
