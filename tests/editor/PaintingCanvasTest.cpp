/*
 * Checks how Brush turns pointer positions into evenly spaced square dabs, and how PaintingCanvas
 * uses dabs to let an effect show over a picture. A canvas starts from a picture and its effect at
 * display size, and createBrush comes before the first tap or paint. The composing calls then
 * carry what was painted over to a larger photo by a scale.
 */
#include "editor/paint/PaintingCanvas.h"
#include "raster/Blend.h"
#include "support/Pictures.h"

namespace {

constexpr QSize shownSize(200, 100);

// The distance left over at the end of a segment counts towards the next dab. With dabs 7 apart,
// 100 to 110 gives 100 and 107, the step to 112 gives none, and 114 falls in the last segment.
// endStroke adds 130 because the dab before it stands at 128, short of the end.
TEST(Brush, SpacesItsDabsEvenlyAcrossSegmentsFromUnderTheFirstPointToUnderTheLast) {
    Brush brush({.size = 30});
    std::vector<int> centres;
    for (const double x : {100, 110, 112, 130}) {
        for (const QRect& square : brush.strokeTo({x, 50}))
            centres.push_back(square.x() + 15);
    }
    centres.push_back(brush.endStroke().value().x() + 15);
    EXPECT_THAT(centres, testing::ElementsAre(100, 107, 114, 121, 128, 130));
    brush.strokeTo({60, 50});
    brush.strokeTo({74, 50});
    EXPECT_FALSE(brush.endStroke()) << "the last dab lies under the end already";

    Brush tiny({.size = 1});
    tiny.strokeTo({10, 10});
    EXPECT_EQ(tiny.strokeTo({15, 10}).size(), 5);
}

// The strength falls from 0.8 at the centre to nothing at the radius of 50. Halfway out it is 0.4,
// so white becomes 255 * 0.6 = 153. The second dab works on what the first one left: 51 * 0.2 is
// about 10.
TEST(PaintingCanvas, ADabIsSoftAndDabsAddUp) {
    PaintingCanvas layers(flat(shownSize, 0xFFFFFF), flat(shownSize, 0));
    layers.createBrush(100, 0.8);
    layers.tap({100, 50});
    EXPECT_THAT(layers.shown(), ColourNear(51, 51, 51));
    EXPECT_THAT(layers.shown().pixel(125, 50), ColourNear(153, 153, 153));
    EXPECT_THAT(layers.shown().pixel(150, 50), ColourNear(255, 255, 255));
    layers.tap({100, 50});
    EXPECT_THAT(layers.shown(), ColourNear(10, 10, 10));
}

TEST(PaintingCanvas, AStrokeThatLeavesThePictureGoesOnFromWhereItLeft) {
    PaintingCanvas layers(flat(shownSize, 0xFF0000), "redeye", {.intensity = 3});
    const QRgb before = colourOf(layers.shown());
    layers.createBrush(20, 0);
    // The point outside is not joined to the stroke, which runs from (20, 50) straight to (180,
    // 50). A line up to it would have painted over (20, 5).
    for (const QPointF point : {QPointF(20, 50), QPointF(20, -500), QPointF(180, 50)})
        layers.paint(point);
    EXPECT_EQ(layers.shown().pixel(20, 5), before);
    EXPECT_NE(colourOf(layers.shown()), before);
}

TEST(PaintingCanvas, ClearAreasComeOutWhite) {
    const PaintingCanvas layers(Image::transparent(shownSize), Image::transparent(shownSize));
    const Image clear = Image::transparent(shownSize * 2);
    EXPECT_EQ(layers.composeEffect(clear, clear, 2), flat(shownSize * 2, 0xFFFFFF));
}

// The display copy of a 5 MP portrait is 602 x 803, a hair short of 603 x 804: a dab near its right edge lands on the
// photo at the fit's scale, not at the photo's width over the copy's, which is larger.
TEST(PaintingCanvas, WhatIsPaintedLandsOnThePhotoAtTheDisplayCopysScale) {
    const QSize shown(602, 803);
    PaintingCanvas layers(flat(shown, 0xFFFFFF), flat(shown, 0));
    layers.createBrush(40, 1);
    layers.tap({550, 400});
    const double scale = 2560 / 804.0;
    const Image result = layers.composeEffect(flat({1920, 2560}, 0xFFFFFF), flat({1920, 2560}, 0), scale);
    double sum = 0;
    double weight = 0;
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const int painted = 255 - qRed(result.pixel(x, y));
            sum += x * painted;
            weight += painted;
        }
    }
    ASSERT_GT(weight, 0);
    // The sum gives the painted spot's centre of gravity in pixel indices, and 0.5 moves that to
    // the pixels' middles. The width's ratio, 1920 / 602, would put it near 1754 instead of 1751,
    // well outside the tolerance.
    EXPECT_NEAR(sum / weight + 0.5, 550 * scale, 0.5);
}

TEST(PaintingCanvas, TheFlashSpotFixChangesOnlyWhereItIsStamped) {
    const auto skinWithGlare = [](int scale) {
        Image photo = flat(shownSize * scale, 0xC08060);
        for (const int x : {46, 146})
            draw(photo, flat(QSize(8, 8) * scale, 0xFFFFFF), {.at = QPoint(x, 46) * scale});
        return photo;
    };
    Image photo = skinWithGlare(4);
    // At scale 4 this is (175, 7.5) on the display copy, beyond the reach of both stamps, so it
    // must stay white although it is as bright as the glare.
    photo.setPixel(700, 30, 0xFFFFFFFF);
    PaintingCanvas layers(skinWithGlare(1), "flashspot", {});
    layers.createBrush(40, 0);
    layers.tap({50, 50});
    layers.tap({150, 50});
    layers.setErase(true);
    layers.tap({150, 50});

    const Image result = layers.composeTouchUp(photo, 4);
    EXPECT_LT(qBlue(result.pixel(200, 200)), 200);
    EXPECT_LE(colourDistance(result.pixel(200, 200), layers.shown().pixel(50, 50)), 4);
    EXPECT_EQ(result.pixel(600, 200), 0xFFFFFFFF);
    EXPECT_EQ(result.pixel(700, 30), 0xFFFFFFFF);
}

} // namespace
