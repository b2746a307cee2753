/*
 * Looks up the orientation in small JPEG files whose Exif block is varied, cut or damaged.
 */
#include "photo/ExifData.h"
#include "support/Jpeg.h"
#include "support/Pictures.h"

namespace {

QByteArray jpegWith(const ExifBlock& block) {
    return withExif(encoded(flat({8, 8}, 0), "jpeg"), block);
}

TEST(ExifData, FollowsTheHeaderToTheMainDirectoryWhichOutranksTheThumbnails) {
    for (const auto order : {QDataStream::LittleEndian, QDataStream::BigEndian}) {
        const QByteArray file =
            jpegWith({.orientation = 6, .byteOrder = order, .mainOffset = 26, .thumbnailOrientation = 3});
        EXPECT_EQ(ExifData(file).orientation(), 6);
    }
}

TEST(ExifData, AFileCutAnywhereYieldsTheOrientationOnceItIsThere) {
    const QByteArray file = jpegWith({.orientation = 8});
    // After "Exif" and two zero bytes (6) come the TIFF header (8), the entry count (2) and, in
    // the first entry, tag, type, count and a two-byte value (2 + 2 + 4 + 2 = 10).
    const qsizetype valueEnd = file.indexOf("Exif") + 6 + 8 + 2 + 10;
    for (qsizetype length = 0; length < valueEnd + 30; ++length) {
        // Holds just the bytes before the cut, so the rest of the file doesn't lie behind them.
        const std::vector<char> exactCopy(file.begin(), file.begin() + length);
        EXPECT_EQ(ExifData(exactCopy).orientation().value_or(0), length < valueEnd ? 0 : 8) << length;
    }
}

TEST(ExifData, FindsNothingWhereAnOffsetPointsOutside) {
    QByteArray file = jpegWith({.orientation = 6});
    // Bytes 4 to 7 of the TIFF header locate the main directory.
    file.replace(file.indexOf("Exif") + 6 + 4, 4, "\xFE\xFF\xFF\xFF");
    EXPECT_EQ(ExifData(file).orientation(), std::nullopt);
}

} // namespace
