#include "render/ImageFiles.h"

#include "raster/Blend.h"
#include "render/Command.h"

#include <QDir>
#include <QImageReader>

Image readImage(const QString& path) {
    QImageReader::setAllocationLimit(1024);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    Image image = Image::fromQImage(reader.read());
    if (image.isNull())
        fail("cannot read " + path + ": " + reader.errorString());
    return image;
}

void writeImage(const Image& image, const QString& path) {
    const QFileInfo file(path);
    const bool png = file.suffix().toLower() == "png";
    // For a PNG the quality only trades size for speed.
    const int quality = png ? 80 : 92;
    const Image stored = png ? image : static_cast<Image>(flattened(image));
    if (!QDir().mkpath(file.absolutePath()) || !stored.toQImage().save(path, nullptr, quality))
        fail("cannot write " + path);
}
