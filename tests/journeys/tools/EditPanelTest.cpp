/*
 * Drives the Edit panel's crop, straighten, rotate and slider tools by taps and drags, and
 * compares the preview or the applied step with a picture worked out beforehand. The photos are
 * flat or made of four coloured quarters, so that a wrong place, turn or flip shows in a few
 * pixels. A tool's change reaches step() only after Apply, while preview() follows it before that.
 */
#include "ToolJourney.h"
#include "raster/Geometry.h"

namespace {

class EditPanel : public ToolJourney {
protected:
    void openEditOn(const Image& photo) {
        openPhoto(photo);
        tap("Edit");
    }

    void straightenBy(double degrees) {
        tap("Straighten");
        slide("s1slider", degrees);
    }
};

TEST_F(EditPanel, TheFirstCropBoxCutsTheMiddleOfThePhoto) {
    DeviceProfile profile = desktop();
    profile.screenSize = {516, 916};
    start(profile);
    Image photo = flat(photoSize, 0x000000);
    // The white pixel lies exactly in the expected crop's top left corner, so a box that is off by
    // one pixel loses or moves it.
    photo.setPixel(500, 375, 0xFFFFFFFF);
    openEditOn(photo);
    ASSERT_THAT(preview(), HasSize(500, 375));
    tap("Crop");
    tap("Apply");
    // One preview pixel stands for 2000 / 500 = 4 photo pixels. Half the preview's width is 250,
    // or 1000 in the photo; half its height is 187.5, and the expected 752 is 188 x 4.
    EXPECT_EQ(step(), Image(window(photo, {500, 375, 1000, 752})));
    EXPECT_FALSE(sees("cropBox"));
}

TEST_F(EditPanel, TheCropBoxIsShapedAndMovedOnAZoomedPhoto) {
    openEditOn(quarters(photoSize));
    pinch(picture().center(), 100, 300);
    tap("Crop");
    tap("Square");
    drag(boundsOf("cropBox").topLeft(), boundsOf("cropBox").bottomRight() - QPointF(155, 200));
    // Aims the box's centre at the picture's top right corner, farther than a box that stays
    // inside can go. The step is then green throughout, as that quarter is 1000 x 750 and holds
    // the whole 500 x 500 crop.
    drag(boundsOf("cropBox").center(), inPicture(1, 0));
    keepScreenshot("cropping");
    tap("Apply");
    EXPECT_EQ(step(), flat({500, 500}, 0x00FF00));
}

TEST_F(EditPanel, StraightenTurnsClockwiseAndLeavesNoWhiteCornerAlsoAfterACrop) {
    const auto expectTurnedQuarters = [this] {
        const int right = step().width() - 1;
        const int bottom = step().height() - 1;
        EXPECT_EQ(step().pixel(0, 0), 0xFFFF0000);
        EXPECT_EQ(step().pixel(right, 0), 0xFF00FF00);
        EXPECT_EQ(step().pixel(0, bottom), 0xFF0000FF);
        EXPECT_EQ(step().pixel(right, bottom), 0xFFFFFF00);
        // Tells the direction of the turn. The border between red and green starts at half the
        // width, and a clockwise turn leans its upper end to the right: in a 4:3 picture turned by
        // 10° about its middle by 0.375 x tan 10° = 0.066, to 0.566. So 0.55 is still red, and
        // would be green after a turn the other way.
        EXPECT_EQ(step().pixel(right * 0.55, 0), 0xFFFF0000);
    };
    openEditOn(quarters(photoSize));
    straightenBy(10);
    keepScreenshot("straightening");
    EXPECT_THAT(screenshot().pixel(boundsOf("quzomask").topLeft().toPoint() + QPoint(270, 3)), ColourNear(255, 0, 0));
    tap("Apply");
    expectTurnedQuarters();

    tap("Crop");
    tap("Square");
    tap("Apply");
    straightenBy(10);
    // The photo is wider than high, so equal sides show that the tool works on the cropped step.
    EXPECT_EQ(boundsOf("quzomask").width(), boundsOf("quzomask").height());
    tap("Apply");
    expectTurnedQuarters();
    EXPECT_EQ(steps(), "Original, Straighten, Crop, Straighten");

    straightenBy(5);
    back();
    EXPECT_TRUE(sees("picture"));
    EXPECT_FALSE(sees("quzomask"));
}

TEST_F(EditPanel, RightTurnsWhatIsSeenToTheRightUnderAnyFlips) {
    openEditOn(quarters({400, 300}));
    tap("Rotate");
    for (const char* flip : {"Horizontal", "Vertical", "Horizontal"}) {
        tap(flip);
        const Image before = preview();
        tap("Right");
        // Under a single flip, a quarter turn made beneath the flip would be seen going left. The
        // loop passes through one flip, both, and the other one alone.
        EXPECT_EQ(preview(), reoriented(before, {.quarterTurns = 1}));
        tap("Left");
        EXPECT_EQ(preview(), before);
    }
    tap("Vertical");
    tap("Apply");
    // Both flips have now been tapped twice and cancel out, yet Apply still records a step, under
    // the name tapped last.
    EXPECT_EQ(steps(), "Original, Vertical");
}

TEST_F(EditPanel, ASliderStepsByOneAfterAnInstantFrames) {
    openPhoto(flat(photoSize, 0x808080));
    tap("Frames");
    tap("Instant 2");
    tap("Instant 2");
    EXPECT_EQ(reach("s1slider").property("stepSize"), 0.01);
    back();
    back();
    tap("Edit");
    tap("Brightness");
    // Both tools show a slider called s1slider, so the frame's step of 0.01 would turn up here if
    // it were left over.
    EXPECT_EQ(reach("s1slider").property("stepSize"), 1);
}

} // namespace
