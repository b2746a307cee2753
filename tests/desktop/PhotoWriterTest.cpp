/*
 * Compares encoded pictures with what Qt writes from the same pixels without a colour profile.
 * Each file must read back as sRGB and, once its profile is taken out, match the plain encoding
 * byte for byte.
 */
#include "desktop/pictures/PhotoWriter.h"
#include "platform/Files.h"
#include "raster/JpegBytes.h"
#include "support/Pictures.h"
#include "support/Profiles.h"

#include <QBuffer>
#include <QTemporaryDir>

namespace {

// Format and quality have to be those that the tested writer uses, or the bytes would differ for
// reasons other than the profile.
QByteArray untagged(const Image& picture, const char* format, int quality) {
    QBuffer file;
    picture.toQImage().save(&file, format, quality);
    return file.data();
}

TEST(PhotoWriter, SavedAndSharedPicturesSayThatTheyAreSrgbAndNothingElseChanges) {
    const Image opaque = quarters({64, 48});
    // An alpha of 0x80 is half transparent. JPEG cannot hold that, so this picture is expected as
    // a PNG.
    const Image clear = Image::transparent({64, 48}, 0x80FF0000);
    const QTemporaryDir folder;
    const struct {
        const char* name;
        QByteArray file;
        QByteArray withoutTag;
    } cases[] = {
        {"a saved photo", contentsOf(writePhoto(opaque.toQImage(), folder.filePath("a"))),
         untagged(opaque, "jpeg", 95)},
        {"a saved clear picture", contentsOf(writePhoto(clear.toQImage(), folder.filePath("b"))),
         untagged(clear, "png", 80)},
        {"a posted photo", jpegOf(opaque.toQImage()), untagged(opaque, "jpeg", 95)},
        {"an uploaded photo", jpegBytes(opaque, 90), untagged(opaque, "jpeg", 90)},
    };
    for (const auto& saved : cases) {
        EXPECT_EQ(QImage::fromData(saved.file).colorSpace(), QColorSpace::SRgb) << saved.name;
        EXPECT_EQ(withoutProfile(saved.file), saved.withoutTag) << saved.name;
        // Limits what the profile may add to a file.
        EXPECT_LT(saved.file.size() - saved.withoutTag.size(), 600) << saved.name;
    }
}

} // namespace
