/*
 * Runs touch-up tools on a full-size photo and compares the resulting history step with the
 * photo's own pixels. The pores are too fine for the display copy, so a step rebuilt from that
 * copy would differ.
 */
#include "ToolJourney.h"
#include "raster/Blend.h"
#include "raster/Geometry.h"

namespace {

using TouchUpPanel = ToolJourney;

/// Skin with pores finer than the display copy can show, and a shine in the middle.
Image shinySkin(QSize size) {
    Image skin = flat(size, 0xC89678);
    for (int y = 0; y < size.height(); y += 2) {
        for (int x = 0; x < size.width(); x += 2)
            skin.setPixel(x, y, 0xFFA07860);
    }
    draw(skin, flat({40, 40}, 0xFFF0E6), {.at = skin.rect().center() - QPoint(20, 20)});
    return skin;
}

TEST_F(TouchUpPanel, AFlashSpotTapDullsTheShineAndLeavesDistantPixelsIdentical) {
    const Image photo = shinySkin(photoSize);
    openPhoto(photo);
    tap(qtTrId("touchup"));
    tap(qtTrId("flashspot"));
    tap(inPicture(0.5, 0.5));
    tap("Apply");

    EXPECT_EQ(steps(), "Original, FlashSpot");
    // The shine starts with a blue of 230 (0xE6).
    EXPECT_LT(qBlue(colourOf(step())), 200);
    // The tap lands at row 750, so the top 600 rows must match bit for bit.
    const QRect above(0, 0, 2000, 600);
    EXPECT_EQ(Image(window(step(), above)), Image(window(photo, above)));
}

TEST_F(TouchUpPanel, AnApplyWithoutAStrokeAddsAnUnchangedStep) {
    const Image photo = shinySkin(photoSize);
    openPhoto(photo);
    tap(qtTrId("touchup"));
    tap(qtTrId("lipstick"));
    tap("Apply");
    EXPECT_EQ(steps(), "Original, LipStick");
    EXPECT_EQ(step(), photo);
}

} // namespace
