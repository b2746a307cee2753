#include "photo/PhotoDecoder.h"

#include "imaging/blocks/ImageUtils.h"
#include "photo/ExifData.h"
#include "photo/FileStructure.h"
#include "photo/SrgbConversion.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

using ImageUtils::Turn;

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

Turn uprightTurnOf(const QByteArray& bytes) {
    switch (ExifData(bytes).orientation().value_or(1)) {
    case 6: return Turn::Right;
    case 3: return Turn::Down;
    case 8: return Turn::Left;
    default: return Turn::None;
    }
}

bool exceeds(QSize photo, std::optional<QSize> box) {
    return box && std::max(photo.width(), photo.height()) > std::max(box->width(), box->height());
}

/// A photo, decoded from one of the size `stored`, turned and then fitted if that size exceeds the box.
Image turnedAndFitted(const Image& photo, QSize stored, std::optional<QSize> box, Turn turn) {
    using namespace ImageUtils;
    if (exceeds(stored, box))
        return matrixResizeImage(photo, *box,
                                 {.ground = onWhite, .turn = turn, .orientBox = true, .reducedFrom = stored});
    return turn == Turn::None ? photo : onlyRotation(turn, photo, onWhite);
}

/// The smallest size that the JPEG decoder yields by itself and that need not be enlarged to fit the box.
QSize reducedSize(QSize stored, QSize box) {
    const double scale = ImageUtils::fitScale(stored, ImageUtils::boxAlong(stored, box));
    for (int divisor = strongestJpegReduction; divisor > 1; divisor /= 2) {
        const QSize reduced(stored.width() / divisor, stored.height() / divisor);
        if (divisor * scale <= 1 && !reduced.isEmpty())
            return reduced;
    }
    return stored;
}

/// Throws for a picture that costs more to decode than a photo may.
void checkCost(const QByteArray& bytes, const QByteArray& format, QSize stored) {
    if (format != "jpeg") {
        if (pixelsOf(format == "gif" ? stored.expandedTo(gifScreenOf(bytes)) : stored) > mostDecodedPixels)
            throw TooLargePhoto("the picture is too large");
        return;
    }
    const JpegScans scans(bytes);
    if (scans.count > mostJpegScans)
        throw UnusablePhoto("the picture has too many scans");
    if (pixelsOf(stored) > (scans.arePartial ? mostProgressivePixels : mostJpegPixels))
        throw TooLargePhoto("the picture is too large");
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
        throw TooLargePhoto("the file is too large");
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
    const QSize decoded = format == "jpeg" && exceeds(stored, intake.box) ? reducedSize(stored, *intake.box) : stored;
    checkCost(bytes, format, stored);
    if (pixelsOf(decoded) > mostDecodedPixels)
        throw TooLargePhoto("the picture is too large");
    if (decoded != stored)
        reader.setScaledSize(decoded);

    // Converted at the size decoded, before any resampling mixes colours that the profile has not yet given.
    const Image photo = inSrgb(read(reader), embeddedProfileOf(bytes));
    // A GIF may turn out larger than its reader said.
    return turnedAndFitted(photo, decoded != stored ? stored : photo.size(), intake.box,
                           intake.upright ? uprightTurnOf(bytes) : Turn::None);
}

Image loadPhoto(const QString& path, const Intake& intake) {
    return decodePhoto(readPhotoBytes(path), intake);
}

bool isCutShort(const QByteArray& bytes) {
    return formatOf(bytes) == "jpeg" && JpegScans(bytes).isCutShort;
}

Image fittedPhoto(const Image& photo, QSize box) {
    return turnedAndFitted(photo, photo.size(), box, Turn::None);
}
