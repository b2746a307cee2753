/*
 * Sends a photo with a Display P3 profile through the gallery, the editor and a save, and compares
 * its colours before and after. Both files are read by the same colour-managed helper, so they are
 * compared as they look and not by their raw numbers.
 */
#include "platform/Files.h"
#include "support/Journey.h"
#include "support/Jpeg.h"
#include "support/Profiles.h"

TEST_F(Journey, ADisplayP3PhotoIsSavedInTheColoursThatItShowed) {
    // Four patches in Display P3's numbers: sRGB's red, an orange, a blue and a yellow.
    constexpr QRgb patches[2][2] = {{qRgb(234, 51, 35), qRgb(189, 124, 72)}, {qRgb(60, 90, 160), qRgb(200, 200, 80)}};
    constexpr QSize size(400, 300);
    Image photo = Image::uninitialised(size, Image::Kind::Opaque);
    for (int y = 0; y < size.height(); ++y) {
        // Whole-number division picks the quarter: x from 0 to 199 gives column 0, and 200 to 399
        // gives column 1.
        for (int x = 0; x < size.width(); ++x)
            photo.setPixel(x, y, patches[2 * y / size.height()][2 * x / size.width()]);
    }
    const QByteArray original = withProfile(encoded(photo, "jpeg"), profiles::displayP3());
    putInGallery(original, "wide.jpg");
    openFromGallery("wide.jpg");

    const Image shown = colourManaged(original);
    const Image saved = colourManaged(contentsOf(saveFileToGallery()));
    ASSERT_EQ(saved.size(), size);
    // Taken in the middle of each patch, away from the edges where JPEG mixes neighbouring
    // colours.
    for (const QPoint middle : {QPoint(100, 75), QPoint(300, 75), QPoint(100, 225), QPoint(300, 225)})
        EXPECT_LE(colourDistance(saved.pixel(middle.x(), middle.y()), shown.pixel(middle.x(), middle.y())), 2);
    // An absolute check beside the relative one. With the profile ignored, this patch would stay
    // near 234, 51, 35.
    EXPECT_THAT(saved.pixel(100, 75), ColourNear(255, 0, 0));
}
