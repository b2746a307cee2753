/*
 * Packs SVG text, an image or a file's content as bytes, with the suffix by which `bake` later
 * tells SVG from the rest.
 */
#include "bake/Artwork.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <stdexcept>

namespace {

// The suffix also serves as Qt's format name.
Artwork encoded(const QImage& image, const char* suffix, int quality) {
    QBuffer buffer;
    if (!image.save(&buffer, suffix, quality))
        throw std::runtime_error("the picture cannot be encoded");
    return {buffer.data(), suffix};
}

} // namespace

Artwork Artwork::svg(const QString& document) {
    return {document.toUtf8(), "svg"};
}

Artwork Artwork::png(const QImage& image) {
    // PNG is lossless, so this number only trades size for speed: higher means less compression.
    constexpr int lightCompression = 80;
    return encoded(image, "png", lightCompression);
}

Artwork Artwork::jpeg(const QImage& image, int quality) {
    return encoded(image, "jpg", quality);
}

Artwork Artwork::file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    // Only what follows the last dot: `a.b.svg` gives `svg`.
    return {file.readAll(), QFileInfo(path).suffix()};
}
