/*
 * Builds picture files in memory for tests: an image encoded in a chosen format, a progressive
 * JPEG, a GIF with a screen size of choice, and a JPEG with an EXIF segment spliced in. The last
 * two are laid out byte by byte, so their offsets and lengths have to agree.
 */
#pragma once

#include "raster/Image.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageWriter>
#include <QtEndian>

inline QByteArray encoded(const Image& image, const char* format) {
    QBuffer buffer;
    image.toQImage().save(&buffer, format, 90);
    return buffer.data();
}

inline QByteArray progressiveJpeg(const Image& image) {
    QBuffer buffer;
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image.toQImage());
    return buffer.data();
}

/// A frame of one pixel on a background of the given size.
inline QByteArray onePixelGif(QSize screen) {
    QByteArray gif = "GIF89a" + QByteArray::fromHex("00000000 800000 000000ffffff 21f9040100000000"
                                                    "2c000000000100010000 0202440100 3b");
    // The GIF header holds its screen size right after the six signature bytes, low byte first.
    qToLittleEndian<quint16>(screen.width(), gif.data() + 6);
    qToLittleEndian<quint16>(screen.height(), gif.data() + 8);
    return gif;
}

/// What `withExif` writes.
struct ExifBlock {
    quint16 orientation = 1;
    QDataStream::ByteOrder byteOrder = QDataStream::LittleEndian;
    quint32 mainOffset = 8;
    quint16 thumbnailOrientation = 1;
};

/// A JPEG file with an EXIF segment put in after its first segment.
inline QByteArray withExif(QByteArray jpeg, const ExifBlock& block) {
    QByteArray tiff;
    QDataStream out(&tiff, QIODevice::WriteOnly);
    out.setByteOrder(block.byteOrder);
    // A count, one entry of 12 bytes and the link to the next directory make 18 bytes, hence the
    // 18 in the first link below.
    const auto writeDirectory = [&](quint16 orientation, quint32 next) {
        out << quint16{1} << quint16{274} << quint16{3} << quint32{1} << orientation << quint16{0} << next;
    };
    out << quint16(block.byteOrder == QDataStream::BigEndian ? 0x4D4D : 0x4949) << quint16{42} << block.mainOffset;
    while (tiff.size() < block.mainOffset)
        out << quint8{0};
    writeDirectory(block.orientation, block.mainOffset + 18);
    writeDirectory(block.thumbnailOrientation, 0);

    // The length counts its own two bytes and the six of the Exif mark: 44 + 8 = 52 by default.
    // Only its low byte is computed, so the block must stay under 248 bytes.
    const QByteArray header = QByteArray("\xFF\xE1\0", 3) + char(tiff.size() + 8) + QByteArray("Exif\0\0", 6);
    return jpeg.insert(4 + jpeg[5], header + tiff);
}
