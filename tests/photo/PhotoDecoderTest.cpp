#include "photo/PhotoDecoder.h"
#include "support/Jpeg.h"
#include "support/Pictures.h"

#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

constexpr QSize box(200, 150);

TEST(PhotoDecoder, TurnsUprightByTheThreeUnmirroredOrientations) {
    const QByteArray jpeg = encoded(quarters({80, 40}), "jpeg");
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
    const std::pair<QSize, QSize> cases[] = {{{200, 200}, {200, 200}},
                                             {{201, 201}, {150, 150}},
                                             {{300, 400}, {150, 200}},
                                             {{1603, 1001}, {200, 124}},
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
    hugeJpeg.replace(hugeJpeg.indexOf("\xFF\xC0") + 5, 4, "\xF0\x01\xF0\x01");
    QByteArray hugeBmp = encoded(flat({8, 8}, 0), "bmp");
    hugeBmp.replace(18, 8, QByteArray("\x00\x30\0\0\x00\x30\0\0", 8));
    const QByteArray cases[] = {{},
                                "not a picture",
                                R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)",
                                encoded(flat({8, 8}, 0), "ppm"),
                                encoded(quarters({64, 64}), "png").left(60),
                                hugeJpeg,
                                hugeBmp};
    for (const QByteArray& bytes : cases)
        EXPECT_THROW(decodePhoto(bytes, {.box = box}), UnusablePhoto) << bytes.left(12).toHex().constData();
}

TEST(PhotoDecoder, ReadsOnlyRegularFiles) {
    const QTemporaryDir folder;
    ASSERT_EQ(mkfifo(qPrintable(folder.filePath("pipe")), 0600), 0);
    for (const QString& path : {folder.path(), folder.filePath("pipe"), folder.filePath("gone"), QString("/dev/zero")})
        EXPECT_THROW(readPhotoBytes(path), UnusablePhoto) << qPrintable(path);
}

} // namespace
