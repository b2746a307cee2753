/*
 * Feeds the decoder whole, cut, oversized and forged files made in memory, and checks the size,
 * orientation and pixels of what comes out, or the kind of refusal. Further tests cover the
 * helpers that scan the structure of JPEG and PNG files, and the reading of files from disk.
 */
#include "photo/PhotoDecoder.h"
#include "photo/FileStructure.h"
#include "support/Jpeg.h"
#include "support/Pictures.h"
#include "support/Pixels.h"
#include "support/Profiles.h"

#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

constexpr QSize box(200, 150);

TEST(PhotoDecoder, TurnsUprightByTheThreeUnmirroredOrientations) {
    const QByteArray jpeg = encoded(quarters({80, 40}), "jpeg");
    // The quarters are red, green, blue and yellow, read row by row. Orientation 6 asks for a
    // clockwise quarter turn, which brings the blue bottom left corner to the top left and swaps
    // the sides. The mirrored 2 and 7 leave the picture as stored.
    const struct {
        quint16 orientation;
        QSize size;
        QRgb topLeft;
    } cases[] = {{1, {80, 40}, 0xFF0000}, {6, {40, 80}, 0x0000FF}, {3, {80, 40}, 0xFFFF00},
                 {8, {40, 80}, 0x00FF00}, {2, {80, 40}, 0xFF0000}, {7, {80, 40}, 0xFF0000}};
    for (const auto& expected : cases) {
        const Image photo = decodePhoto(withExif(jpeg, {.orientation = expected.orientation}));
        EXPECT_EQ(photo.size(), expected.size) << expected.orientation;
        EXPECT_LE(colourDistance(photo.pixel(4, 4), expected.topLeft), 4) << expected.orientation;
    }
}

TEST(PhotoDecoder, FitsOnlyAPhotoWhoseLongerSideExceedsTheBox) {
    // The box's longer side, 200, limits the photo's longer side whichever way it lies, so 200 x
    // 200 stays although the box is 150 high. Fractions are cut off: 1001 * 200 / 1603 = 124.9
    // becomes 124. A side that would vanish keeps one pixel.
    const std::pair<QSize, QSize> cases[] = {{{200, 200}, {200, 200}},
                                             {{256, 256}, {200, 200}},
                                             {{300, 400}, {150, 200}},
                                             {{1603, 1001}, {199, 124}}, // The width comes out a hair below 200.
                                             {{4000, 2}, {200, 1}}};
    for (const auto& [stored, fitted] : cases) {
        for (const char* format : {"jpeg", "png", "bmp"})
            EXPECT_EQ(decodePhoto(encoded(quarters(stored), format), {.box = box}).size(), fitted) << format;
    }
}

TEST(PhotoDecoder, KeepsTransparencyUnlessItFits) {
    EXPECT_EQ(qAlpha(colourOf(decodePhoto(encoded(Image::transparent(box), "png"), {.box = box}))), 0);
    EXPECT_EQ(colourOf(decodePhoto(encoded(Image::transparent(box * 2), "png"), {.box = box})), 0xFFFFFFFF);
}

TEST(PhotoDecoder, RefusesWhatIsNotAUsablePhoto) {
    QByteArray hugeJpeg = encoded(flat({8, 8}, 0), "jpeg");
    // In a JPEG frame header, two bytes of marker, two of length and one of precision come before
    // the height and width.
    hugeJpeg.replace(hugeJpeg.indexOf("\xFF\xC0") + 5, 4, "\xF0\x01\xF0\x01");
    QByteArray hugeBmp = encoded(flat({8, 8}, 0), "bmp");
    // A BMP has its width and height from byte 18 on, low byte first, so each becomes 0x3000 =
    // 12288. The length is given because the zeros would end the string.
    hugeBmp.replace(18, 8, QByteArray("\x00\x30\0\0\x00\x30\0\0", 8));
    QByteArray hugeProgressive = progressiveJpeg(flat({8, 8}, 0));
    hugeProgressive.replace(hugeProgressive.indexOf("\xFF\xC2") + 5, 4, "\x30\x01\x30\x01");
    // Without its end marker the file can go on, here with a hundred more copies of its last scan.
    QByteArray endlessScans = progressiveJpeg(flat({8, 8}, 0)).chopped(2);
    endlessScans += endlessScans.sliced(endlessScans.lastIndexOf("\xFF\xDA")).repeated(100);
    const QByteArray noisyPng = encoded(pixels::speckled({64, 64}), "png");
    const struct {
        QByteArray bytes;
        bool isTooLarge;
    } cases[] = {{{}, false},
                 {"not a picture", false},
                 {R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)", false},
                 {encoded(flat({8, 8}, 0), "ppm"), false},
                 {encoded(quarters({64, 64}), "png").left(60), false},
                 {noisyPng.left(noisyPng.size() / 2), false},
                 {endlessScans, false},
                 {hugeJpeg, true},
                 {hugeBmp, true},
                 {hugeProgressive, true},
                 {onePixelGif({10'000, 10'000}), true},
                 {pngClaiming({20'000, 20'000}), true}};
    for (const auto& [bytes, isTooLarge] : cases) {
        const std::string file = bytes.left(24).toHex().toStdString();
        try {
            decodePhoto(bytes, {.box = box});
            ADD_FAILURE() << file << " was decoded";
        } catch (const UnusablePhoto& error) {
            // A photo that is too large is caught as an unusable one too, so the cast tells the
            // two kinds apart.
            EXPECT_EQ(dynamic_cast<const TooLargePhoto*>(&error) != nullptr, isTooLarge)
                << file << ": " << error.what();
        }
    }
}

TEST(PhotoDecoder, AJpegCutShortShowsWhatWasReadAndGreyBelow) {
    const Image noise = pixels::speckled({64, 512});
    const QByteArray jpeg = encoded(noise, "jpeg");
    const QByteArray progressive = progressiveJpeg(noise);
    const QByteArray cut = jpeg.left(jpeg.size() / 2);
    const Image whole = decodePhoto(jpeg);
    const Image photo = decodePhoto(cut);
    ASSERT_THAT(photo, HasSize(64, 512));
    for (int x = 0; x < 64; x += 9) {
        // Half of the data reaches past row 100 but not as far as row 500.
        EXPECT_EQ(photo.pixel(x, 100), whole.pixel(x, 100)) << x;
        EXPECT_EQ(photo.pixel(x, 500), 0xFF808080) << x;
    }

    EXPECT_TRUE(isCutShort(cut));
    EXPECT_TRUE(isCutShort(progressive.left(progressive.size() * 3 / 4)));
    EXPECT_FALSE(isCutShort(jpeg));
    EXPECT_FALSE(isCutShort(progressive));
    EXPECT_FALSE(isCutShort(jpeg + "trailing bytes"));
    EXPECT_FALSE(isCutShort(encoded(noise, "png")));
}

TEST(PhotoDecoder, FitsAGifThatIsLargerThanItsFirstFrame) {
    EXPECT_THAT(decodePhoto(onePixelGif({3000, 30}), {.box = box}), HasSize(200, 2));
}

TEST(PhotoDecoder, ABmpCutShortShowsNothingOfAnEarlierPhoto) {
    const QByteArray bmp = encoded(flat({64, 64}, 0xFF0000), "bmp");
    // Red pixels may stay behind in freed memory, where they would show in the next photo if its
    // unread rows weren't cleared.
    decodePhoto(bmp);
    const Image photo = decodePhoto(bmp.left(bmp.size() / 4));
    // A BMP stores its bottom row first, so a quarter of the file holds row 60 but not the middle.
    EXPECT_THAT(photo.pixel(32, 60), ColourNear(255, 0, 0));
    EXPECT_THAT(photo, ColourNear(0, 0, 0));
}

TEST(FileStructure, OnlyAJpegsOwnScansCount) {
    // Each look-alike is a scan marker with an empty segment. The comment segment's length, 0x0192
    // = 402, covers its own two bytes and the 400 of the look-alikes, so skipping by length passes
    // over them. Those after the end of the picture must not count either.
    const QByteArray lookAlikes = QByteArray("\xFF\xDA\0\2", 4).repeated(100);
    const JpegScans baseline(encoded(quarters({64, 64}), "jpeg").insert(2, "\xFF\xFE\x01\x92" + lookAlikes) +
                             lookAlikes);
    EXPECT_EQ(baseline.count, 1);
    EXPECT_FALSE(baseline.arePartial);
    EXPECT_EQ(JpegScans(progressiveJpeg(quarters({64, 64}))).count, 10);
}

TEST(FileStructure, APngLosesItsMetadataAndKeepsItsPixels) {
    // A palette picture with alpha keeps its colours and transparency in chunks of their own,
    // which have to survive.
    QImage picture = Image::transparent({8, 8}, 0x80FF0000).toQImage().convertToFormat(QImage::Format_Indexed8);
    picture.setText("Comment", QString(1000, 'z'));
    QBuffer file;
    picture.save(&file, "png");
    const QImage bare = QImage::fromData(withoutMetadata(file.data()));
    EXPECT_EQ(bare.text(), "");
    EXPECT_EQ(bare.pixel(4, 4), picture.pixel(4, 4));

    // The signature takes 8 bytes and the header chunk 25 (length 4, type 4, data 13, checksum 4).
    // The text chunk added below claims far more bytes than follow.
    const QByteArray header = file.data().left(33);
    EXPECT_EQ(withoutMetadata(header + "\x77\x77\x77\x77tEXt"), header);
}

TEST(PhotoDecoder, ReadsOnlyRegularFiles) {
    const QTemporaryDir folder;
    // Opening a pipe that has no writer can block, and /dev/zero has no end, so reading either
    // like a file would not return.
    ASSERT_EQ(mkfifo(qPrintable(folder.filePath("pipe")), 0600), 0);
    for (const QString& path : {folder.path(), folder.filePath("pipe"), folder.filePath("gone"), QString("/dev/zero")})
        EXPECT_THROW(readPhotoBytes(path), UnusablePhoto) << qPrintable(path);
}

} // namespace
