/*
 * Works the editor's screen with taps, drags, pinches, the wheel and the back key, and checks what
 * is left on it afterwards. A test opens a photo, notes the picture's rectangle or a whole
 * screenshot, acts, and compares. Where screenshots must be equal, a panel left half open or a
 * stray stroke would show as a difference. Helpers that end in AtOnce return before the screen has
 * settled, which lets a test look or act in the middle of a movement.
 */
#include "EditorJourney.h"

namespace {

/// Its display copy is 620 x 465.
const Image& greyPhoto() {
    // Static, so the photo is built once and shared by the tests that use it.
    static const Image photo = flat({1240, 930}, 0x606060);
    return photo;
}

using Screen = EditorJourney;

TEST_F(Screen, SteppingBackAndApplyingDropsTheLaterSteps) {
    openPhoto(greyPhoto());
    applyEdits({"Brightness", "Contrast", "Exposure", "Temperature"});
    // The history keeps the original and the last three edits, so the fourth edit pushes
    // Brightness out and Contrast moves to index 1.
    EXPECT_EQ(steps(), "Original, Contrast, Exposure, Temperature");
    const Image second = history().historyList()[1].actionImage;

    tap("Edit");
    tap("History");
    // This point of the list lies on the Contrast entry.
    tap(boundsOf("historyIlist").topLeft() + QPointF(180, 60));
    EXPECT_FALSE(sees("historyIlist"));
    EXPECT_EQ(shownAt(0.5, 0.5), colourOf(second));

    tap("Rotate");
    tap("Right");
    tap("Vertical");
    tap("Apply");
    // The turn and the flip are applied together as one step, named after the flip. It follows
    // Contrast, the step returned to, so Exposure and Temperature are gone. A quarter turn makes
    // 1240 x 930 into 930 x 1240.
    EXPECT_EQ(steps(), "Original, Contrast, Vertical");
    EXPECT_EQ(history().readedBitmapData(), flat({930, 1240}, colourOf(second)));
}

TEST_F(Screen, BackFromAPanelDropsTheEditAndStaysInTheTool) {
    openPhoto(greyPhoto());
    tap("Edit");
    tap("Brightness");
    // Pulls the slider to its right end, which lifts the grey from 96 to 196.
    drag(boundsOf("thumb").center(), {630, boundsOf("thumb").center().y()});
    EXPECT_THAT(shownAt(0.5, 0.5), ColourNear(196, 196, 196));
    back();
    EXPECT_THAT(shownAt(0.5, 0.5), ColourNear(96, 96, 96));
    EXPECT_FALSE(sees("Apply"));
    EXPECT_TRUE(sees("Brightness"));
}

// A callout lies in front of the tool that opened it, so one press closes the callout alone.
TEST_F(Screen, BackClosesAnOpenCalloutAloneAndThenStepsBackInTheTool) {
    openPhoto(greyPhoto());
    applyEdits({"Brightness"});
    tap("Edit");
    tap("History");
    ASSERT_TRUE(canTouch("historyIlist"));
    back();
    EXPECT_FALSE(sees("historyIlist"));
    EXPECT_TRUE(canTouch("Brightness"));
    back();
    EXPECT_FALSE(canTouch("Brightness"));
    EXPECT_TRUE(canTouch("shareButton"));
}

TEST_F(Screen, BackInTheMiddleOfATransitionEndsInAWholeLayout) {
    openPhoto(greyPhoto());
    const QImage atCategories = screenshot();
    // Two moments of the same transition, one soon after the tap and one later.
    for (const int ms : {50, 300}) {
        tapAtOnce(boundsOf("Touch Up").center());
        wait(ms);
        back();
        EXPECT_EQ(screenshot(), atCategories) << ms;
    }
    // Before the panel fills, and between that and the start of painting.
    for (const int ms : {50, 300, 420}) {
        tap("Touch Up");
        tapAtOnce(boundsOf(reach("Lipstick")).center());
        wait(ms);
        pressKey(Qt::Key_Escape);
        wait(100);
        back();
        // Would leave a mark if painting were still on after the two steps back.
        tap(picture().center());
        EXPECT_EQ(screenshot(), atCategories) << ms;
    }
}

TEST_F(Screen, APinchKeepsToItsLimitsAndSnapsBack) {
    start(DeviceProfile::android());
    openPhoto(greyPhoto());
    const QRectF fitted = picture();

    pinchAtOnce(fitted.center(), 400, 200);
    // The photo may shrink below its fitted size while the fingers are down, and returns to it
    // after they are lifted.
    EXPECT_LT(picture().width(), 400);
    settle();
    EXPECT_EQ(picture(), fitted);

    // Each pinch spreads the fingers to three times their distance. Three of them would reach 27
    // times the fitted width if no limit held.
    for (int i = 0; i < 3; ++i)
        pinch(fitted.center(), 150, 450);
    EXPECT_THAT(picture().width(), testing::AllOf(testing::Gt(3500), testing::Le(3999)));
    for (int i = 0; i < 4; ++i)
        drag({20, 120}, {620, 900});
    // However far it is dragged down and to the right, the photo stops where its corner meets that
    // of the canvas, so no gap opens.
    EXPECT_EQ(picture().topLeft(), boundsOf("imageCanvas").topLeft());
}

TEST_F(Screen, TheWheelZoomsAboutThePointerAndAPanelLeavesThatZoom) {
    openPhoto(greyPhoto());
    const QPointF pointer = inPicture(0.3, 0.5);
    wheel(pointer, 6);
    EXPECT_GT(picture().width(), 1200);
    // The point of the photo under the pointer stays there while the rest grows around it.
    EXPECT_NEAR(inPicture(0.3, 0.5).x(), pointer.x(), 1);
    const QSizeF zoomed = picture().size();
    tap("Edit");
    EXPECT_EQ(picture().size(), zoomed);
}

// The pan begins where the mouse has gone past the threshold, and goes with it from there: it does not catch up on the
// way to the threshold in one frame.
TEST_F(Screen, NoFrameOfAPanMovesThePhotoFurtherThanThePointer) {
    openPhoto(greyPhoto());
    wheel(picture().center(), 6);
    const QRectF zoomed = picture();
    QPointF pointer = zoomed.center();
    press(pointer);
    for (int step = 0; step < 40; ++step) {
        const QPointF before = picture().topLeft();
        moveTo(pointer += QPointF(1, 1), 16);
        // The pointer moves by one pixel each way per frame, a Manhattan length of 2, and the
        // photo may not move further than that.
        ASSERT_LE((picture().topLeft() - before).manhattanLength(), 2) << "step " << step;
    }
    // The pointer has gone 40 pixels across. The photo misses just those on the way to the
    // threshold, fewer than 5.
    EXPECT_GT(picture().x() - zoomed.x(), 35);
    release();
    settle();
}

TEST_F(Screen, BackLeavesOnlyFullScreenAndTheAreaIsAsBefore) {
    openPhoto(greyPhoto());
    tap("Edit");
    const QRectF before = picture();
    tap("Full screen");
    EXPECT_FALSE(sees("Crop"));
    EXPECT_NEAR(picture().center().y(), 568, 1);
    back();
    EXPECT_TRUE(sees("Crop"));
    // At its fitted size the photo has no room to move. If limits from full screen were still in
    // force, this drag could shift it.
    drag(before.center(), before.center() + QPointF(0, 200));
    EXPECT_EQ(picture(), before);
}

TEST_F(Screen, ATouchUpIsPaintedWhereTheFingerGoesAtAnyZoom) {
    start(DeviceProfile::android());
    openPhoto(flat({1240, 930}, 0xE02020));
    tap("Touch Up");
    tap("Red Eye");
    pinch(picture().center(), 200, 400);
    tap(inPicture(0.4, 0.5));
    tap("Apply");

    const Image& result = history().readedBitmapData();
    EXPECT_EQ(steps(), "Original, Fix Redeye");
    // The tap at 0.4 of 1240 and 0.5 of 930 is pixel (496, 465) of the photo. The brush reaches 22
    // pixels to the right of it but not 40, even though the photo was zoomed to twice its size.
    EXPECT_LT(qRed(result.pixel(496 + 22, 465)), 80);
    EXPECT_THAT(result.pixel(496 + 40, 465), ColourNear(0xE0, 0x20, 0x20));
}

// A mouse has no second finger to move a zoomed photo while it paints.
TEST_F(Screen, TheRightButtonMovesAZoomedPhotoWhilePaintingAndPaintsNothing) {
    const Image photo = quarters({2000, 1500});
    openPhoto(photo);
    tap("Effects");
    tap("Sepia");
    tap("Sepia");
    tap("Paint mode");
    wheel(picture().center(), 6);
    const QRectF zoomed = picture();
    // The photo has to be wider than the screen, or there would be nothing to move.
    ASSERT_GT(zoomed.width(), 1.5 * stage().gLength().applicationWidth);
    // The first of the drag's ten steps takes it past the threshold, and the photo goes with the other nine.
    dragWithRightButton(zoomed.center(), zoomed.center() + QPointF(120, 80));
    EXPECT_NEAR(picture().x(), zoomed.x() + 108, 1);
    EXPECT_NEAR(picture().y(), zoomed.y() + 72, 1);
    EXPECT_EQ(picture().size(), zoomed.size());

    tap("Apply");
    EXPECT_EQ(steps(), "Original, Sepia");
    // In paint mode the effect appears just where it is painted. The step is recorded, but the
    // pixels equal the original, so the right button painted nothing.
    EXPECT_EQ(history().readedBitmapData(), photo);
}

} // namespace
