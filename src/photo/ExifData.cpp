/*
 * Looks up the orientation directly in the file's bytes, without building a tree of tags. The
 * constructor narrows the file to its TIFF data, and orientation() then follows offsets from one
 * directory to the next. Every read goes through number(), which checks the bounds and applies the
 * byte order, so a broken offset ends as an absent value or a 0.
 */
#include "photo/ExifData.h"

#include <QtEndian>

namespace {

constexpr int segmentsSearched = 5;
constexpr quint32 mostEntries = 100;
constexpr int entrySize = 12;
constexpr quint32 orientationTag = 274;
constexpr quint32 exifDirectoryTag = 34665;

QByteArrayView tiffDataOf(QByteArrayView file) {
    if (!file.startsWith("\xFF\xD8"))
        return {};
    qsizetype at = 2;
    for (int segment = 0; segment < segmentsSearched && at + 4 <= file.size(); ++segment) {
        if (file[at + 1] == '\xE1') {
            const QByteArrayView identifier("Exif\0\0", 6);
            const QByteArrayView content = file.sliced(at + 4);
            const bool isExif = file[at] == '\xFF' && content.startsWith(identifier);
            return isExif ? content.sliced(identifier.size()) : QByteArrayView();
        }
        // Counting a length below 2 as 2 moves the search on by at least four bytes.
        at += 2 + std::max<qsizetype>(2, qFromBigEndian<quint16>(file.data() + at + 2));
    }
    return {};
}

/// The size of one value of a TIFF field type that holds whole numbers, otherwise 0.
int widthOfType(quint32 type) {
    enum : quint32 { Byte = 1, Short = 3, Long = 4, SignedShort = 8, SignedLong = 9 };
    switch (type) {
    case Byte: return 1;
    case Short:
    case SignedShort: return 2;
    case Long:
    case SignedLong: return 4;
    default: return 0;
    }
}

} // namespace

ExifData::ExifData(QByteArrayView file) : m_tiff(tiffDataOf(file)) {}

std::optional<quint32> ExifData::orientation() const {
    // The first directory's offset is at byte 4 of the header. The main directory is asked first,
    // then the thumbnail's, then the Exif one.
    const Directory main = readDirectory(number(4, 4).value_or(0));
    if (main.orientation)
        return main.orientation;
    const std::optional<quint32> ofThumbnail = readDirectory(main.nextOffset).orientation;
    return ofThumbnail ? ofThumbnail : readDirectory(main.exifOffset).orientation;
}

ExifData::Directory ExifData::readDirectory(qint64 offset) const {
    Directory directory;
    // Offset 0 stands for no directory, which also covers offsets that could not be read.
    if (offset == 0)
        return directory;
    const quint32 entries = std::min(number(offset, 2).value_or(0), mostEntries);
    qint64 entry = offset + 2;
    for (quint32 i = 0; i < entries; ++i, entry += entrySize) {
        const std::optional<quint32> tag = number(entry, 2);
        const int width = widthOfType(number(entry + 2, 2).value_or(0));
        // Computed in 64 bits, as a damaged count times the width could overflow 32.
        const qint64 dataSize = qint64{width} * number(entry + 4, 4).value_or(0);
        // Up to four bytes are stored in the entry itself, at byte 8; anything larger would have
        // an offset there instead.
        if (tag == orientationTag && dataSize > 0 && dataSize <= 4)
            directory.orientation = number(entry + 8, width);
        else if (tag == exifDirectoryTag)
            directory.exifOffset = number(entry + 8, 4).value_or(0);
    }
    directory.nextOffset = number(entry, 4).value_or(0);
    return directory;
}

std::optional<quint32> ExifData::number(qint64 offset, int width) const {
    // The width is at least 1 in each call, so empty data returns here, before front() is used.
    if (offset + width > m_tiff.size())
        return std::nullopt;
    const bool isBigEndian = m_tiff.front() == 'M';
    quint32 value = 0;
    // Reads from the most significant byte down: in a little-endian file the bytes 06 00 are taken
    // as 00, then 06, giving 6.
    for (int i = 0; i < width; ++i)
        value = value << 8 | static_cast<quint8>(m_tiff[offset + (isBigEndian ? i : width - 1 - i)]);
    return value;
}
