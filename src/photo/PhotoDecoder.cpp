#include "photo/PhotoDecoder.h"

#include "photo/ExifData.h"
#include "photo/FileStructure.h"
#include "raster/Blend.h"
#include "raster/Geometry.h"
#include "raster/Resample.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

constexpr qint64 mostFileBytes = 256LL << 20;
/// A JPEG may be larger than the others, since it can be decoded at a fraction of its size.
constexpr qint64 mostJpegPixels = 210'000'000;
constexpr qint64 mostProgressivePixels = 110'000'000;
/// Encoders write about ten.
constexpr int mostJpegScans = 64;
constexpr qint64 mostDecodedPixels = 64'000'000;
/// Room for that many pixels at 16 bits to a channel.
constexpr int mostDecodedMegabytes = 512;
constexpr int strongestJpegReduction = 8;

qint64 pixelsOf(QSize size) {
    return qint64{size.width()} * size.height();
}

QByteArray formatOf(const QByteArray& bytes) {
    static constexpr std::pair<const char*, const char*> signatures[] = {
        {"\xFF\xD8", "jpeg"}, {"\x89PNG", "png"}, {"GIF8", "gif"}, {"BM", "bmp"}};
    for (const auto& [signature, format] : signatures) {
        if (bytes.startsWith(signature))
            return format;
    }
    throw UnusablePhoto("not a JPEG, PNG, GIF or BMP picture");
}

int quarterTurnsOf(const QByteArray& bytes) {
    switch (ExifData(bytes).orientation().value_or(1)) {
    case 6: return 1;
    case 3: return 2;
    case 8: return 3;
    default: return 0;
    }
}

QSize fittedSize(QSize photo, QSize box) {
    if (std::max(photo.width(), photo.height()) <= std::max(box.width(), box.height()))
        return photo;
    if ((photo.width() < photo.height()) != (box.width() < box.height()))
        box.transpose();
    return photo.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1});
}

/// The smallest size that the JPEG decoder yields by itself and that still covers the wanted one.
QSize reducedSize(QSize stored, QSize wanted) {
    for (int divisor = strongestJpegReduction; divisor > 1; divisor /= 2) {
        const QSize reduced(stored.width() / divisor, stored.height() / divisor);
        if (reduced.width() >= wanted.width() && reduced.height() >= wanted.height())
            return reduced;
    }
    return stored;
}

bool isTooLarge(const QByteArray& bytes, const QByteArray& format, QSize stored) {
    if (format != "jpeg")
        return pixelsOf(format == "gif" ? stored.expandedTo(gifScreenOf(bytes)) : stored) > mostDecodedPixels;
    const JpegScans scans(bytes);
    return scans.count > mostJpegScans ||
           pixelsOf(stored) > (scans.arePartial ? mostProgressivePixels : mostJpegPixels);
}

Image read(QImageReader& reader) {
    [[maybe_unused]] static const bool isLimitRaised = [] {
        QImageReader::setAllocationLimit(mostDecodedMegabytes);
        return true;
    }();
    QImage decoded;
    if (reader.format() == "bmp") {
        // Its reader leaves the rows that a file lacks as it finds them, which may be with an earlier photo's pixels.
        decoded = QImage(reader.size(), reader.imageFormat());
        decoded.fill(0);
    }
    if (!reader.read(&decoded) || decoded.isNull())
        throw UnusablePhoto("the picture is damaged");
    return Image::fromQImage(decoded);
}

} // namespace

QByteArray readPhotoBytes(const QString& path) {
    const QFileInfo info(path);
    QFile file(info.absoluteFilePath());
    if (!info.isFile() || !info.isNativePath() || !file.open(QIODevice::ReadOnly))
        throw UnusablePhoto("the file cannot be read");
    if (file.size() > mostFileBytes)
        throw UnusablePhoto("the file is too large");
    return file.read(file.size());
}

Image decodePhoto(const QByteArray& bytes, const Intake& intake) {
    const QByteArray format = formatOf(bytes);
    QBuffer buffer;
    buffer.setData(format == "png" ? withoutMetadata(bytes) : bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);

    const QSize stored = reader.size();
    if (stored.isEmpty())
        throw UnusablePhoto("the picture is damaged");
    const QSize wanted = intake.box ? fittedSize(stored, *intake.box) : stored;
    const QSize decoded = format == "jpeg" ? reducedSize(stored, wanted) : stored;
    if (isTooLarge(bytes, format, stored) || pixelsOf(decoded) > mostDecodedPixels)
        throw UnusablePhoto("the picture is too large");
    if (decoded != stored)
        reader.setScaledSize(decoded);

    Image photo = read(reader);
    // A GIF may turn out larger than its reader said.
    if (decoded != stored)
        photo = flattened(stretched(photo, wanted));
    else if (intake.box)
        photo = fittedPhoto(photo, *intake.box);
    const int quarterTurns = intake.upright ? quarterTurnsOf(bytes) : 0;
    return quarterTurns == 0 ? photo : reoriented(photo, {.quarterTurns = quarterTurns});
}

Image loadPhoto(const QString& path, const Intake& intake) {
    return decodePhoto(readPhotoBytes(path), intake);
}

Image fittedPhoto(const Image& photo, QSize box) {
    const QSize size = fittedSize(photo.size(), box);
    return size == photo.size() ? photo : Image(flattened(stretched(photo, size)));
}
