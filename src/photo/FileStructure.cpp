/*
 * Inspects the raw bytes of JPEG, GIF and PNG files to tell what decoding them involves, and
 * strips PNG files down to their pixel chunks. Nothing is decoded here, and bytes missing at the
 * end of a file are allowed for.
 */
#include "photo/FileStructure.h"

#include <QtEndian>
#include <algorithm>

namespace {

enum Marker : quint8 {
    BaselineFrame = 0xC0,
    ExtendedFrame = 0xC1,
    ArithmeticFrame = 0xC9,
    FirstRestart = 0xD0,
    StartOfImage = 0xD8,
    EndOfImage = 0xD9,
    StartOfScan = 0xDA,
    Padding = 0xFF
};

// Markers that a length field follows. Restart markers and the start of the image stand alone, and
// the 00 after an FF within pixel data is no marker.
bool beginsSegment(quint8 marker) {
    return marker >= BaselineFrame && marker != Padding && (marker < FirstRestart || marker > StartOfImage);
}

} // namespace

JpegScans::JpegScans(const QByteArray& jpeg) {
    const auto byteAt = [&](qsizetype at) { return at < jpeg.size() ? static_cast<quint8>(jpeg[at]) : quint8{0}; };
    // Stays 0 for a progressive frame.
    int sequentialComponents = 0;
    for (qsizetype at = jpeg.indexOf('\xFF'); at >= 0; at = jpeg.indexOf('\xFF', at + 1)) {
        const quint8 marker = byteAt(at + 1);
        if (marker == EndOfImage) {
            isCutShort = false;
            break;
        }
        if (marker == BaselineFrame || marker == ExtendedFrame || marker == ArithmeticFrame)
            sequentialComponents = byteAt(at + 9);
        // Only the first scan is judged. One with 1 component in a frame of 3 is partial, and so
        // is a progressive one, whose count is compared with 0.
        if (marker == StartOfScan && ++count == 1)
            arePartial = byteAt(at + 4) != sequentialComponents;
        // Lands on the segment's last byte, so the next search starts right behind it and no FF
        // inside the segment is taken for a marker.
        if (beginsSegment(marker))
            at += 1 + (byteAt(at + 2) << 8 | byteAt(at + 3));
    }
}

QSize gifScreenOf(const QByteArray& gif) {
    if (gif.size() < 10)
        return {};
    return {qFromLittleEndian<quint16>(gif.data() + 6), qFromLittleEndian<quint16>(gif.data() + 8)};
}

QByteArray withoutMetadata(const QByteArray& png) {
    constexpr qsizetype signatureSize = 8;
    // A chunk is its data's length and its type, then the data, then a checksum.
    constexpr qsizetype headSize = 8;
    constexpr qsizetype checksumSize = 4;
    constexpr QByteArrayView pixelChunks[] = {"IHDR", "PLTE", "tRNS", "IDAT", "IEND"};

    QByteArray kept = png.left(signatureSize);
    for (qsizetype at = signatureSize; at + headSize <= png.size();) {
        const char* chunk = png.data() + at;
        // A chunk cut off by the end of the file is kept as far as it goes. The size is at least
        // 8, so the loop advances.
        const qsizetype size = std::min(png.size() - at, headSize + qFromBigEndian<quint32>(chunk) + checksumSize);
        if (std::ranges::count(pixelChunks, QByteArrayView(chunk + 4, 4)) > 0)
            kept.append(chunk, size);
        at += size;
    }
    return kept;
}
