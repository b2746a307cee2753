/*
 * Finds the ICC profile and the kind of pixels by walking a file's own structure, without decoding
 * the picture. The first bytes choose between the JPEG and the PNG walk; a file of neither kind
 * gives the default result. Both walks move from one length field to the next and stop at the
 * pixel data or at the first length that cannot be right, keeping what was found so far. A JPEG
 * profile is joined from numbered chunks, whereas a PNG profile is a single zlib stream that is
 * unpacked under a size limit.
 */
#include "photo/EmbeddedProfile.h"

#include <QtEndian>
#include <map>
// So that zlib takes its input as read-only.
#define ZLIB_CONST
#include <zlib.h>

namespace {

using Pixels = EmbeddedProfile::Pixels;

/// More than a profile of a device or a colour space needs, and as much as JPEG segments can hold.
constexpr qsizetype mostProfileBytes = 16 << 20;

// Where char is signed, a byte such as 0xE2 would otherwise turn negative and match no marker.
quint8 byteAt(QByteArrayView bytes, qsizetype at) {
    return static_cast<quint8>(bytes[at]);
}

Pixels pixelsOfComponents(int components) {
    return components == 1 ? Pixels::Grey : components == 3 ? Pixels::Colour : Pixels::Other;
}

bool isFrame(quint8 marker) {
    // The start-of-frame markers, less those for Huffman tables, arithmetic conditioning and hierarchical sizes.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

EmbeddedProfile fromJpeg(QByteArrayView jpeg) {
    // The explicit length of 12 takes in the terminating zero, which is part of the signature. Two
    // more bytes follow it: the chunk's number and the number of chunks.
    constexpr QByteArrayView iccSignature("ICC_PROFILE\0", 12);
    constexpr qsizetype iccHeadSize = iccSignature.size() + 2;
    EmbeddedProfile found;
    // Sorted by chunk number, so that segments stored out of order still join correctly. The views
    // point into the file's bytes.
    std::map<int, QByteArrayView> chunks;
    int chunkCount = 0;
    bool areChunksSound = true;
    for (qsizetype at = 2; at + 4 <= jpeg.size() && byteAt(jpeg, at) == 0xFF;) {
        const quint8 marker = byteAt(jpeg, at + 1);
        // These carry no length field. A fill byte is passed over singly, because the byte after
        // it may be the real marker: in FF FF E2 the second FF begins the marker E2.
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            break;
        const qsizetype length = qFromBigEndian<quint16>(jpeg.data() + at + 2);
        // The length counts its own two bytes, so a smaller one is impossible and would make the
        // segment's size below negative.
        if (length < 2)
            break;
        const QByteArrayView segment = jpeg.sliced(at + 4).first(std::min(length - 2, jpeg.size() - at - 4));
        // The component count follows one byte of precision and two each of height and width.
        if (isFrame(marker) && segment.size() > 5)
            found.pixels = pixelsOfComponents(byteAt(segment, 5));
        if (marker == 0xE2 && segment.size() >= iccHeadSize && segment.startsWith(iccSignature)) {
            const int number = byteAt(segment, iccSignature.size());
            const int count = byteAt(segment, iccSignature.size() + 1);
            // One bad chunk spoils the profile for good: a number outside 1 to count, a count that
            // differs from the earlier ones, or a number seen before, for which emplace reports
            // false.
            areChunksSound = areChunksSound && number >= 1 && number <= count &&
                             (chunkCount == 0 || count == chunkCount) &&
                             chunks.emplace(number, segment.sliced(iccHeadSize)).second;
            chunkCount = count;
        }
        at += 2 + length;
    }
    // The numbers are distinct and within 1 to count, so the right amount of chunks means that
    // none is missing. Chunks 1 and 3 of 3 make only two, and no profile results.
    if (areChunksSound && chunkCount > 0 && static_cast<int>(chunks.size()) == chunkCount) {
        for (const auto& [number, chunk] : chunks)
            found.icc += chunk;
    }
    return found;
}

/// The zlib stream unpacked, or nothing when it is damaged or unpacks to more than a profile can be.
QByteArray inflated(QByteArrayView packed) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    QByteArray unpacked;
    int status = Z_OK;
    // The buffer grows from 64 KiB by doubling, up to the limit. A stream that breaks off early
    // gets no further input, so the next call returns an error instead of Z_OK and the loop ends.
    while (status == Z_OK && unpacked.size() < mostProfileBytes) {
        const qsizetype done = unpacked.size();
        unpacked.resize(std::min(mostProfileBytes, std::max<qsizetype>(64 << 10, 2 * done)));
        stream.next_out = reinterpret_cast<Bytef*>(unpacked.data() + done);
        stream.avail_out = static_cast<uInt>(unpacked.size() - done);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return {};
    unpacked.truncate(static_cast<qsizetype>(stream.total_out));
    return unpacked;
}

EmbeddedProfile fromPng(QByteArrayView png) {
    constexpr qsizetype signatureSize = 8;
    // A chunk is its data's length and its type, then the data, then a checksum of the type and the data.
    constexpr qsizetype headSize = 8;
    constexpr qsizetype checksumSize = 4;
    constexpr qsizetype longestProfileName = 79;
    EmbeddedProfile found;
    for (qsizetype at = signatureSize; at + headSize + checksumSize <= png.size();) {
        const qsizetype length = qFromBigEndian<quint32>(png.data() + at);
        // The loop condition keeps the right side from going negative. Passing this test also
        // guarantees that the four checksum bytes behind the data can be read.
        if (length > png.size() - at - headSize - checksumSize)
            break;
        const QByteArrayView type = png.sliced(at + 4, 4);
        const QByteArrayView data = png.sliced(at + headSize, length);
        const auto checksum =
            static_cast<quint32>(crc32(crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4),
                                       reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
        const bool isSound = checksum == qFromBigEndian<quint32>(data.data() + data.size());
        // A profile has to stand before the pixel data, so there is nothing to look for from here
        // on.
        if (type == "IDAT" || type == "IEND")
            break;
        if (type == "IHDR" && data.size() > 9) {
            // Colour types 0 and 4 are grey, without and with alpha; 2, 3 and 6 are colour.
            const quint8 colourType = byteAt(data, 9);
            found.pixels = colourType == 0 || colourType == 4                      ? Pixels::Grey
                           : colourType == 2 || colourType == 3 || colourType == 6 ? Pixels::Colour
                                                                                   : Pixels::Other;
        }
        if (type == "iCCP" && isSound) {
            // The name takes 1 to 79 bytes and a zero ends it; then come the method byte and the
            // stream. With the name "sRGB" the zero is at 4, the method at 5 and the stream starts
            // at 6. A missing zero gives -1 and is refused together with an empty name.
            const qsizetype nameEnd = data.first(std::min(data.size(), longestProfileName + 1)).indexOf('\0');
            // Deflate is the only method of compression there is.
            if (nameEnd > 0 && nameEnd + 1 < data.size() && byteAt(data, nameEnd + 1) == 0)
                found.icc = inflated(data.sliced(nameEnd + 2));
            break;
        }
        at += headSize + length + checksumSize;
    }
    return found;
}

} // namespace

EmbeddedProfile embeddedProfileOf(const QByteArray& file) {
    if (file.startsWith("\xFF\xD8"))
        return fromJpeg(file);
    if (file.startsWith("\x89PNG\r\n\x1A\n"))
        return fromPng(file);
    return {};
}
