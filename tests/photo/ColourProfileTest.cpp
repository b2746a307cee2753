/*
 * Checks that decoding converts a photo's colours from its embedded profile to sRGB, and leaves
 * the numbers alone where the profile is unusable or already means sRGB. Pictures are encoded,
 * tagged with a profile and decoded again. The results are held against known colours, against
 * Little CMS over a lattice of colours, and against the pixels of the untagged file.
 */
#include "photo/PhotoDecoder.h"
#include "support/Jpeg.h"
#include "support/Pictures.h"
#include "support/Profiles.h"

namespace {

constexpr QSize size(64, 48);
/// Pure sRGB red in Display P3's numbers.
constexpr QRgb redInP3 = qRgb(234, 51, 35);

QByteArray grey(int level, const char* format) {
    // The file gets a single grey channel, so that a grey profile fits it. Qt opens the buffer for
    // writing by itself.
    QBuffer file;
    flat(size, qRgb(level, level, level)).toQImage().convertToFormat(QImage::Format_Grayscale8).save(&file, format);
    return file.data();
}

TEST(ColourProfile, PhotosAreTakenInToTheColoursThatTheirProfilesMean) {
    const QByteArray p3 = profiles::displayP3();
    const QByteArray p3Jpeg = encoded(flat(size, redInP3), "jpeg");
    const QByteArray inThree = withProfile(p3Jpeg, p3, 3);
    // The expected values are what the stored numbers mean in sRGB. Linear grey 128 is 128 / 255 =
    // 0.502 of full light, which sRGB encodes as 1.055 * 0.502^(1 / 2.4) - 0.055 = 0.737, or 188.
    // With gamma 1.8, a red of 188 is 0.737^1.8 = 0.578 of full light, encoded as 200.
    const struct {
        const char* name;
        QByteArray file;
        QRgb expected;
        std::optional<QSize> box = {};
    } cases[] = {
        {"a Display P3 JPEG", withProfile(p3Jpeg, p3), qRgb(255, 0, 0)},
        {"one whose profile is in three segments", inThree, qRgb(255, 0, 0)},
        {"one decoded at a quarter of its size", withProfile(encoded(flat({800, 600}, redInP3), "jpeg"), p3),
         qRgb(255, 0, 0), QSize(200, 150)},
        {"a half transparent Display P3 PNG",
         withProfile(encoded(Image::transparent(size, 0x80000000 | (redInP3 & RGB_MASK)), "png"), p3),
         qRgba(255, 0, 0, 128)},
        {"an Adobe RGB JPEG", withProfile(encoded(flat(size, qRgb(96, 159, 70)), "jpeg"), profiles::adobeRgb()),
         qRgb(40, 160, 60)},
        {"a JPEG of gamma 1.8", withProfile(encoded(flat(size, qRgb(188, 101, 46)), "jpeg"), profiles::gamma18()),
         qRgb(200, 120, 60)},
        {"a JPEG whose profile is a table",
         withProfile(encoded(flat(size, qRgb(255, 0, 0)), "jpeg"), profiles::halfColourTable()), qRgb(201, 98, 72)},
        {"a grey JPEG of linear grey", withProfile(grey(128, "jpeg"), profiles::linearGrey()), qRgb(188, 188, 188)},
        {"a grey PNG of linear grey", withProfile(grey(50, "png"), profiles::linearGrey()), qRgb(122, 122, 122)},
        // Where the profile cannot serve, the numbers are taken as they are.
        {"a profile cut short", withProfile(p3Jpeg, p3.first(p3.size() / 2)), redInP3},
        {"a segment of three missing", withoutProfile(inThree), redInP3},
        {"a CMYK profile on colour", withProfile(p3Jpeg, profiles::withColourSpace(p3, "CMYK")), redInP3},
        {"a colour space that there is not",
         withProfile(p3Jpeg, profiles::withColourSpace(p3, QByteArray::fromHex("a7030000"))), redInP3},
        {"a grey profile on colour", withProfile(p3Jpeg, profiles::linearGrey()), redInP3},
        {"a colour profile on grey", withProfile(grey(128, "png"), p3), qRgb(128, 128, 128)},
        {"a PNG with a gamma of 1 and no profile",
         withPngChunk(encoded(flat(size, redInP3), "png"), "gAMA", QByteArray::fromHex("000186a0")), redInP3},
    };
    for (const auto& test : cases) {
        const Image photo = decodePhoto(test.file, {.box = test.box});
        EXPECT_THAT(photo, ColourNear(qRed(test.expected), qGreen(test.expected), qBlue(test.expected))) << test.name;
        // A profile says nothing about alpha, so alpha must come through exactly, while JPEG loss
        // may move the colours a little.
        EXPECT_EQ(qAlpha(colourOf(photo)), qAlpha(test.expected)) << test.name;
    }
}

/// Every colour on a lattice through the cube, in a PNG.
Image lattice() {
    // With 32 levels per channel the picture is 1024 by 32. Red runs fastest along a row, then
    // green, and blue goes by row: pixel (33, 2) gets 1 * 8 + 3 = 11, 1 * 8 + 5 = 13 and 2 * 8 + 7
    // = 23. The largest value is 31 * 8 + 7 = 255, so nothing overflows.
    constexpr int step = 8;
    constexpr int levels = 256 / step;
    Image picture = Image::uninitialised({levels * levels, levels}, Image::Kind::Opaque);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % levels * step + 3, x / levels * step + 5, y * step + 7));
    }
    return picture;
}

TEST(ColourProfile, EveryColourIsTakenInAsLittleCmsConvertsIt) {
    const Image picture = lattice();
    for (const auto& [name, icc] : {std::pair{"Display P3", profiles::displayP3()},
                                    {"Adobe RGB", profiles::adobeRgb()},
                                    {"gamma 1.8", profiles::gamma18()},
                                    {"a table", profiles::halfColourTable()}}) {
        cmsHPROFILE source = cmsOpenProfileFromMem(icc.constData(), static_cast<cmsUInt32Number>(icc.size()));
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        // On a little-endian machine a QRgb lies in memory as blue, green, red, alpha, the byte
        // order named here.
        cmsHTRANSFORM transform = cmsCreateTransform(source, TYPE_BGRA_8, srgb, TYPE_BGRA_8, INTENT_PERCEPTUAL, 0);
        Image expected = picture;
        // One call converts the whole picture, which needs the rows to follow each other in memory
        // without gaps. As no flag asks for alpha to be copied, Little CMS leaves the fourth byte
        // as it was in the picture.
        cmsDoTransform(transform, picture.row(0), expected.writableRow(0),
                       static_cast<cmsUInt32Number>(picture.width() * picture.height()));
        cmsDeleteTransform(transform);
        cmsCloseProfile(srgb);
        cmsCloseProfile(source);

        // PNG is lossless, so a difference comes from the colour conversion, and one level is
        // allowed for rounding.
        const Image taken = decodePhoto(withProfile(encoded(picture, "png"), icc));
        int largest = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb a = taken.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            }
        }
        EXPECT_LE(largest, 1) << name;
    }
}

/// sRGB as another program may write it: with curves in tables of 1024 steps, and numbers that differ from Little
/// CMS's by enough to move some colours by a level.
QByteArray anotherSrgb() {
    cmsToneCurve* curve = profiles::srgbCurve();
    std::vector<cmsUInt16Number> table(1024);
    // Spreads the 1024 entries over the full 16-bit range: entry 0 samples 0, entry 1 samples 64
    // and entry 1023 samples 65535.
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = cmsEvalToneCurve16(curve, static_cast<cmsUInt16Number>(i * 65535 / (table.size() - 1)));
    cmsFreeToneCurve(curve);
    return profiles::rgb(profiles::srgbPrimaries, cmsBuildTabulatedToneCurve16(nullptr, table.size(), table.data()),
                         {0.3127, 0.3291, 1});
}

TEST(ColourProfile, AnSrgbPhotoIsTakenInAsIfItHadNoProfile) {
    Image picture = Image::uninitialised({256, 64}, Image::Kind::Opaque);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x, 4 * y, (x * 7 + y * 13) % 256));
    }
    for (const char* format : {"jpeg", "png"}) {
        // Both sides go through the same encoding, so JPEG loss cancels out and equality can be
        // exact. A conversion that moved a colour by even one level would fail.
        const QByteArray untagged = encoded(picture, format);
        for (const QByteArray& srgb : {QColorSpace(QColorSpace::SRgb).iccProfile(), profiles::srgb(), anotherSrgb()})
            EXPECT_EQ(decodePhoto(withProfile(untagged, srgb)), decodePhoto(untagged)) << format;
    }
}

} // namespace
