/*
 * Drives CropTool as a pointer would: open sets the picture's size, calculateboxSize picks a
 * shape, press takes hold of the box, and dragTo moves or resizes it. The box is kept in display
 * coordinates with fractions, and cut turns it into whole pixels of the larger photo by a scale.
 */
#include "editor/tools/CropTool.h"

#include "support/Pictures.h"

#include <QDebug>

namespace {

MATCHER_P4(IsBox, x, y, width, height, "") {
    *result_listener << qPrintable(QDebug::toString(arg));
    const QRectF expected(x, y, width, height);
    // Corners are compared rather than sizes, and the tolerance lets 133.33 stand for 200 / 1.5.
    return (arg.topLeft() - expected.topLeft()).manhattanLength() < 0.01 &&
           (arg.bottomRight() - expected.bottomRight()).manhattanLength() < 0.01;
}

class Crop : public testing::Test {
protected:
    Crop() { tool.open({500, 375}); }

    QRectF box() const { return tool.getCropProperties(); }

    // dragTo takes the pointer's position and not a step, so a test can go on with further dragTo
    // calls after this one without pressing again.
    void drag(QPointF from, QPointF by) {
        ASSERT_TRUE(tool.press(from));
        tool.dragTo(from + by);
    }

    CropTool tool;
};

// One side fills the picture, and the other is rounded before the box is centred. For ratio169 on
// 500 x 375 the height is 500 / 1.77, rounded to 282, and the top (375 - 282) / 2 = 46.5 becomes
// 47. On an upright picture the ratio is turned: 500 / 1.5 gives a width of 333.
TEST_F(Crop, APresetIsTheLargestCentredBoxThatLiesLikeThePicture) {
    const struct {
        QSize picture;
        const char* id;
        double ratio;
        QRect box;
    } cases[] = {
        {{500, 375}, "square", 0, {63, 0, 375, 375}},      {{500, 375}, "ratio43", 1.33, {1, 0, 499, 375}},
        {{500, 375}, "ratio169", 1.77, {0, 47, 500, 282}}, {{375, 500}, "ratio32", 1.5, {21, 0, 333, 500}},
        {{400, 400}, "ratio169", 1.77, {0, 87, 400, 226}},
    };
    for (const auto& each : cases) {
        tool.open(each.picture);
        tool.calculateboxSize(each.id, each.ratio);
        EXPECT_THAT(box(), IsBox(each.box.x(), each.box.y(), each.box.width(), each.box.height())) << each.id;
    }
}

// The size is remembered but not the place: 300 x 100 comes back centred, its top rounded from
// 137.5 to 138.
TEST_F(Crop, FreeComesBackAtTheSizeThatItWasLeftAt) {
    drag(box().bottomRight(), {50, -88});
    tool.calculateboxSize("square");
    tool.calculateboxSize("ratio32", 1.5);
    tool.calculateboxSize("free");
    EXPECT_THAT(box(), IsBox(100, 138, 300, 100));
}

TEST_F(Crop, AHandleKeepsItsOffsetAndStopsAtTheEdgesAndAtTheSmallestSize) {
    EXPECT_THAT(box(), IsBox(125, 93.75, 250, 188));
    const QPointF grip = box().topLeft() + QPointF(-40, 30);
    drag(grip, {10, 20});
    EXPECT_THAT(box(), IsBox(135, 113.75, 240, 168));
    tool.dragTo(grip + QPointF(-900, -900));
    EXPECT_THAT(box(), IsBox(0, 0, 375, 281.75));
    tool.dragTo(grip + QPointF(900, 900));
    EXPECT_THAT(box(), IsBox(305, 211.75, 70, 70));
    EXPECT_FALSE(tool.press({10, 10}));
}

// The rectangle spans from the fixed corner (0, 21) to the pointer. One of 300 x 100 holds a box
// of 150 x 100, a tall one of 100 x 300 turns the shape to 100 x 150, and an even 200 x 200 counts
// as lying.
TEST_F(Crop, AShapedBoxFitsTheDraggedRectangleAndTurnsWithIt) {
    tool.calculateboxSize("ratio32", 1.5);
    drag({500, 354}, {-200, -233});
    EXPECT_THAT(box(), IsBox(0, 21, 150, 100));
    tool.dragTo({100, 321});
    EXPECT_THAT(box(), IsBox(0, 21, 100, 150));
    tool.dragTo({200, 221});
    EXPECT_THAT(box(), IsBox(0, 21, 200, 133.33));
}

// The free box starts at half the picture, here 30 high and so already below the smallest size of
// 70. Enforcing that size on it would push it out of a picture 60 high.
TEST_F(Crop, ABoxUnderTheSmallestSizeStaysInsideThePicture) {
    tool.open({600, 60});
    drag(box().topLeft(), {0, 900});
    EXPECT_THAT(box(), IsBox(150, 15, 300, 30));
    drag(box().topRight(), {900, -900});
    EXPECT_THAT(box(), IsBox(150, 0, 450, 45));
    drag(box().center(), {-900, 900});
    EXPECT_THAT(box(), IsBox(0, 15, 450, 45));
}

TEST_F(Crop, ABoxInTheCornerCutsNoWhiteLine) {
    tool.open({502, 378});
    drag(box().center(), {900, 900});
    // The box begins at 251 * 2.5 = 627.5 and is as wide, which rounds to 628. Starting at 628 as
    // well would end the cut at 1256, one column past the photo.
    const Image cut = tool.cut(flat({1255, 945}, 0x000000), 2.5);
    EXPECT_EQ(cut, flat({628, 473}, 0x000000));
}

// The display copy of a 5 MP portrait is 602 x 803, a hair short of 603 x 804, so the photo's width over the copy's
// differs from its height over the copy's.
TEST_F(Crop, ASquareBoxCutsASquareWhereTheFitCutTheDisplayCopysSides) {
    tool.open({602, 803});
    tool.calculateboxSize("square");
    // 602 * 2560 / 804 is about 1917 for both sides. A ratio taken per side would give 1920 x
    // 1919.
    EXPECT_THAT(tool.cut(flat({1920, 2560}, 0x000000), 2560 / 804.0), HasSize(1917, 1917));
}

} // namespace
