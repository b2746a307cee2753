#include "CollageJourney.h"
#include "platform/Files.h"
#include "raster/Geometry.h"
#include "support/FullDisk.h"

namespace {

class CollagePhotos : public CollageJourney {};

const QRect firstCell(32, 32, 720, 720);

/// No white of the background shows in the area.
bool isCovered(const Image& picture, const QRect& area) {
    const Image part = window(picture, area);
    return std::none_of(part.row(0), part.row(part.height()), [](QRgb pixel) {
        return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 200;
    });
}

} // namespace

TEST_P(CollageJourney, FourPhotosArePickedAtOnceAndSavedAtDesignSize) {
    openCollageWith({"red.png", "green.png", "blue.png", "yellow.png"}, profile());
    const Image saved = saveToGallery();

    ASSERT_THAT(saved, HasSize(1536, 1536));
    EXPECT_THAT(saved.pixel(topLeft.x(), topLeft.y()), ColourNear(255, 0, 0));
    EXPECT_THAT(saved.pixel(topRight.x(), topRight.y()), ColourNear(0, 255, 0));
    EXPECT_THAT(saved.pixel(bottomLeft.x(), bottomLeft.y()), ColourNear(0, 0, 255));
    EXPECT_THAT(saved.pixel(bottomRight.x(), bottomRight.y()), ColourNear(255, 255, 0));
    // The JPEG smears colours across an edge, but not brightness.
    for (const int band : {31, 752, 783, 1504})
        EXPECT_GT(qGray(saved.pixel(band, topLeft.y())), 220) << band;
    for (const int cell : {32, 751, 784, 1503})
        EXPECT_LT(qGray(saved.pixel(cell, topLeft.y())), 170) << cell;
    EXPECT_FALSE(sees("selectedCell"));
}

TEST_P(CollageJourney, APickerThatFailsCountsAsACancelAndABrokenPhotoIsSkipped) {
    replaceFile(folders().pictures + "/broken.png", "not a picture");
    openCollage(profile());
    device().faults[isIOS() ? "openPicker" : "openGallery"] = TestDevice::Fault::Error;
    tapCanvas(topLeft);
    device().faults.clear();

    tapCanvas(bottomRight);
    pickPhotos(*this, {"broken.png", "red.png"});
    EXPECT_THAT(seenAt(topLeft), ColourNear(255, 0, 0));
    EXPECT_EQ(grid().layout().getEmptyChildCount(), 3);
    EXPECT_FALSE(sees("busyLoader"));

    tapCanvas(bottomRight);
    EXPECT_EQ(device().callsOf(isIOS() ? "openPicker" : "openGallery").last().at(isIOS() ? 1 : 0), 3);
}

TEST_P(CollageJourney, PanPinchAndTurnAlwaysLeaveTheCellCovered) {
    openCollageWith({"quarters.png"}, profile());
    // The line between the quarters goes across with the finger, from where the pan begins. The wide photo has no room
    // to go down, so it stays where it covers the cell to its top; a little way down is not yet enough to lift it.
    press(onScreen(topLeft) - QPointF(50, 0));
    moveTo(onScreen(topLeft), 16);
    moveTo(onScreen(topLeft + QPoint(170, 20)));
    EXPECT_THAT(seenAt(topLeft + QPoint(160, -20)), ColourNear(255, 0, 0));
    EXPECT_THAT(seenAt(topLeft + QPoint(180, -20)), ColourNear(0, 255, 0));
    EXPECT_THAT(seenAt({topLeft.x() + 160.0, firstCell.top() + 40.0}), ColourNear(255, 0, 0));
    release();
    settle();
    EXPECT_THAT(seenAt(topLeft + QPoint(160, 20)), ColourNear(0, 0, 255));

    // The pinch begins where each finger has gone 15 pixels, past the threshold, and the photo grows from there as the
    // fingers spread from 130 to 200 pixels.
    pinch(onScreen(topLeft), 100, 200);
    EXPECT_NEAR(grid().layout().selectedItem()->photoRect().height(), 720 * 200 / 130.0, 10);
    pinch(onScreen(topLeft), 250, 40);
    EXPECT_THAT(seenAt({45, 735}), ColourNear(0, 0, 255));
    tap("Rotate");
    EXPECT_THAT(seenAt({300, 300}), ColourNear(0, 0, 255));
    EXPECT_TRUE(sees("photoOptionsMenu"));
    EXPECT_TRUE(isCovered(render(), firstCell));
}

// The pan begins where the mouse has gone past the threshold, without catching up on the way there in one frame.
TEST_F(CollagePhotos, TheMousePansAxisByAxisWithoutAJumpAndTheWheelZooms) {
    openCollageWith({"quarters.png"});
    const auto shownAt = [&] { return grid().gestures()->shownRect(grid().layout().cells().front()).topLeft(); };
    const QPointF start = shownAt();
    QPointF pointer = onScreen(topLeft);
    press(pointer);
    // The hand wavers up and down as it goes across.
    for (int step = 0; step < 85; ++step) {
        const QPointF before = shownAt();
        const QPointF move = step % 5 == 4 ? QPointF(0, step % 10 == 4 ? 1 : -1) : QPointF(1, 0);
        moveTo(pointer += move, 16);
        ASSERT_LE((shownAt() - before).manhattanLength(), move.manhattanLength() / grid().zoom() + 1e-6)
            << "step " << step;
    }
    EXPECT_GT(shownAt().x() - start.x(), 120);
    EXPECT_FALSE(sees("dragProxy"));
    release();
    settle();
    EXPECT_THAT(seenAt(topLeft + QPoint(120, -20)), ColourNear(255, 0, 0));

    wheel(onScreen(topLeft), 3);
    EXPECT_GT(grid().layout().selectedItem()->photoRect().height(), 1000);
}

TEST_P(CollageJourney, ADraggedPhotoSwapsMovesOrGoesBack) {
    openCollageWith({"blue.png", "red.png"}, profile());
    press(onScreen(topLeft));
    moveTo(onScreen({400, 1900}));
    EXPECT_TRUE(sees("dragProxy"));
    release();
    settle();
    EXPECT_FALSE(sees("dragProxy"));
    EXPECT_THAT(seenAt(topLeft), ColourNear(0, 0, 255));

    dragOnCanvas(topLeft, topRight);
    EXPECT_THAT(seenAt(topLeft), ColourNear(255, 0, 0));
    EXPECT_THAT(seenAt(topRight), ColourNear(0, 0, 255));
    EXPECT_FALSE(sees("selectedCell"));

    tapCanvas(topRight);
    dragOnCanvas(topRight, bottomRight);
    EXPECT_THAT(seenAt(bottomRight), ColourNear(0, 0, 255));
    EXPECT_THAT(render().pixel(topRight.x(), topRight.y()), ColourNear(255, 255, 255));
}

// No step of the drag moved the tall photo, so the wide one arrives centred, not where the tall one stood.
TEST_F(CollagePhotos, APhotoThatArrivesBySwapIsCentred) {
    openCollageWith({"green.png", "quarters.png"});
    dragOnCanvas(topLeft, topRight);
    ASSERT_THAT(seenAt(topRight), ColourNear(0, 255, 0));
    const Image picture = render();
    for (const QPoint corner : {QPoint(-20, -20), QPoint(20, -20), QPoint(-20, 20), QPoint(20, 20)}) {
        const QPoint point = topLeft + corner;
        EXPECT_THAT(seenAt(point),
                    ColourNear(qRed(picture.pixel(point.x(), point.y())), qGreen(picture.pixel(point.x(), point.y())),
                               qBlue(picture.pixel(point.x(), point.y()))));
    }
    EXPECT_THAT(picture.pixel(topLeft.x() - 20, topLeft.y() - 20), ColourNear(255, 0, 0));
    EXPECT_THAT(picture.pixel(topLeft.x() + 20, topLeft.y() - 20), ColourNear(0, 255, 0));
    EXPECT_THAT(picture.pixel(topLeft.x() - 20, topLeft.y() + 20), ColourNear(0, 0, 255));
    EXPECT_THAT(picture.pixel(topLeft.x() + 20, topLeft.y() + 20), ColourNear(255, 255, 0));
}

// Pulled out along a diagonal, a wide photo pans towards the cell's edge before it lifts: that was its way out, not a
// pan, so both photos of the swap arrive centred. A pan afterwards is still remembered.
TEST_F(CollagePhotos, ADiagonalDragIntoASwapLeavesBothPhotosCentred) {
    putInGallery(reoriented(quarters({1200, 800}), {.quarterTurns = 2}), "turned.png");
    openCollageWith({"quarters.png", "red.png", "yellow.png", "turned.png"});
    tap("Adjust");
    drag(boundsOf(*reach("spacingSlider").findChild<QQuickItem*>("thumb")).center(),
         {0, boundsOf("spacingSlider").y()});
    back();
    const QPointF first = grid().layout().cells().front().rect().center();
    const QPointF last = grid().layout().cells().back().rect().center();
    ASSERT_EQ(grid().layout().cells().front().rect().width(), 768);

    dragOnCanvas(first, last);
    const auto quartersAround = [&](QPointF centre) {
        std::vector<QRgb> seen;
        for (const QPointF corner : {QPointF(-20, -20), QPointF(20, -20), QPointF(-20, 20), QPointF(20, 20)})
            seen.push_back(seenAt(centre + corner) & 0xFFFFFF);
        return seen;
    };
    EXPECT_THAT(quartersAround(first), testing::ElementsAre(ColourNear(255, 255, 0), ColourNear(0, 0, 255),
                                                            ColourNear(0, 255, 0), ColourNear(255, 0, 0)));
    EXPECT_THAT(quartersAround(last), testing::ElementsAre(ColourNear(255, 0, 0), ColourNear(0, 255, 0),
                                                           ColourNear(0, 0, 255), ColourNear(255, 255, 0)));

    tapCanvas(first);
    press(onScreen(first));
    moveTo(onScreen(first - QPointF(100, 0)));
    release();
    settle();
    EXPECT_THAT(seenAt(first - QPointF(60, 20)), ColourNear(0, 0, 255));
}

// A panorama pans a long way across, yet a finger that heads for another cell lifts it as soon as a straight drag
// would, down with a touch's wobble to the sides, or along the diagonal to the far cell.
TEST_P(CollageJourney, ADragThatHeadsForAnotherCellSwapsWhateverThePanoramaDoesAcross) {
    putInGallery(quarters({3200, 800}), "panorama.png");
    openCollageWith({"red.png", "panorama.png", "blue.png", "green.png"}, profile());
    const auto panoramaIsCentredAt = [&](QPointF centre) {
        EXPECT_THAT(seenAt(centre + QPointF(-20, -20)), ColourNear(255, 0, 0));
        EXPECT_THAT(seenAt(centre + QPointF(20, 20)), ColourNear(255, 255, 0));
    };

    tapCanvas(topRight);
    QPointF finger = onScreen(topRight);
    press(finger);
    for (int step = 0; finger.y() < onScreen(bottomRight).y(); ++step)
        moveTo(finger += QPointF(step % 2 == 0 ? 1 : -1, 6), 16);
    EXPECT_TRUE(sees("dragProxy"));
    release();
    settle();
    EXPECT_THAT(seenAt(topRight), ColourNear(0, 255, 0));
    panoramaIsCentredAt(bottomRight);

    tapCanvas(bottomRight);
    press(onScreen(bottomRight));
    for (int move = 1; move <= 40; ++move)
        moveTo(onScreen(bottomRight + (topLeft - bottomRight) * (move / 40.0)), 16);
    EXPECT_TRUE(sees("dragProxy"));
    release();
    settle();
    EXPECT_THAT(seenAt(bottomRight), ColourNear(255, 0, 0));
    panoramaIsCentredAt(topLeft);
}

// Up and down cancel out, so however long the pan, the finger never pulls the photo out of its cell.
TEST_P(CollageJourney, ALongSidewaysPanThatWobblesUpAndDownNeverLifts) {
    putInGallery(quarters({3200, 800}), "panorama.png");
    openCollageWith({"panorama.png", "red.png"}, profile());
    QPointF finger = onScreen(topLeft);
    press(finger);
    while (finger.x() < onScreen(topLeft + QPointF(900, 0)).x()) {
        moveTo(finger += QPointF(6, finger.y() > onScreen(topLeft).y() ? -3 : 3), 16);
        ASSERT_FALSE(sees("dragProxy"));
    }
    release();
    settle();
    // The photo went 900 units across with the finger: its left half fills the cell.
    for (const double across : {-300, 300})
        EXPECT_THAT(seenAt(topLeft + QPointF(across, -20)), ColourNear(255, 0, 0)) << across;
    EXPECT_THAT(seenAt(topLeft + QPointF(300, 20)), ColourNear(0, 0, 255));
    EXPECT_THAT(seenAt(topRight), ColourNear(255, 0, 0));
}

// A pan pushed on past the cell's edge lifts the photo. Let go where it moves no photo, over its own cell or off the
// canvas, it keeps the pan that it made before it lifted, also when the layout is drawn anew.
TEST_F(CollagePhotos, APanPushedPastTheEdgeStaysWhenItsDragMovesNoPhoto) {
    openCollageWith({"quarters.png", "red.png"});
    const auto pushPast = [&](QPointF step, QPointF end) {
        QPointF pointer = topLeft;
        press(onScreen(pointer));
        while (!sees("dragProxy"))
            moveTo(onScreen(pointer += step), 16);
        ASSERT_LT(pointer.x() - topLeft.x(), 240) << "the push did not lift the photo";
        moveTo(onScreen(end));
        release();
        settle();
    };
    const auto lineBetweenQuarters = [&](QPointF centre, double x) {
        EXPECT_THAT(seenAt(centre + QPointF(x - 10, -20)), ColourNear(255, 0, 0)) << x;
        EXPECT_THAT(seenAt(centre + QPointF(x + 10, -20)), ColourNear(0, 255, 0)) << x;
    };

    // The wide photo is 1080 units wide in its 720-unit cell, so it pans 180 units each way.
    pushPast({5, 0}, topLeft + QPointF(150, 100));
    lineBetweenQuarters(topLeft, 180);

    tapCanvas(topLeft);
    pushPast({-5, 0}, {topLeft.x(), 1900});
    lineBetweenQuarters(topLeft, -180);

    tap("Adjust");
    drag(boundsOf(*reach("spacingSlider").findChild<QQuickItem*>("thumb")).center(),
         {0, boundsOf("spacingSlider").y()});
    back();
    const QRectF cell = grid().layout().cells().front().rect();
    ASSERT_EQ(cell.width(), 768);
    lineBetweenQuarters(cell.center(), -192);
}

// A new user's first drag on any photo moves that photo, whichever is selected: the press selects it as a tap would.
TEST_P(CollageJourney, ADragMovesThePhotoThatItPresses) {
    putInGallery(quarters({3200, 800}), "panorama.png");
    putInGallery(quarters({1200, 800}), "wide.png");
    openCollageWith({"quarters.png", "panorama.png", "blue.png", "wide.png"}, profile());
    const auto lineBetweenQuartersIsLeftOf = [&](QPointF centre, double x) {
        EXPECT_THAT(seenAt(centre + QPointF(x, -20)), ColourNear(0, 255, 0)) << x;
    };

    dragOnCanvas(bottomRight, bottomRight - QPointF(200, 0));
    lineBetweenQuartersIsLeftOf(bottomRight, -40);
    EXPECT_EQ(grid().layout().selectedItem(), &grid().layout().cells().back());
    EXPECT_THAT(seenAt(topLeft + QPointF(-20, -20)), ColourNear(255, 0, 0));
    EXPECT_THAT(seenAt(topLeft + QPointF(20, -20)), ColourNear(0, 255, 0));

    dragOnCanvas(topRight, bottomLeft);
    EXPECT_THAT(seenAt(topRight), ColourNear(0, 0, 255));
    EXPECT_THAT(seenAt(bottomLeft + QPointF(-20, -20)), ColourNear(255, 0, 0));
    EXPECT_THAT(seenAt(bottomLeft + QPointF(20, 20)), ColourNear(255, 255, 0));
    EXPECT_THAT(seenAt(topLeft + QPointF(-20, -20)), ColourNear(255, 0, 0));
    EXPECT_THAT(seenAt(topLeft + QPointF(20, -20)), ColourNear(0, 255, 0));
}

// A drag on a photo that is not selected selects it, as a pan of the selected one leaves it, and opens no callout,
// neither under the moving finger nor after. Lifted and let go over its own cell or between cells, it stays selected.
TEST_P(CollageJourney, ADragSelectsAPhotoWithoutItsCalloutAndADropThatMovesNothingKeepsIt) {
    openCollageWith({"red.png", "quarters.png", "blue.png"}, profile());
    tapCanvas(topLeft);
    ASSERT_FALSE(sees("photoOptionsMenu"));
    QPointF finger = onScreen(topRight);
    press(finger);
    for (int step = 0; step < 60; ++step) {
        moveTo(finger += QPointF(step < 30 ? 2 : -2, 0), 16);
        ASSERT_FALSE(sees("photoOptionsMenu")) << "step " << step;
    }
    release();
    settle();
    EXPECT_FALSE(sees("photoOptionsMenu"));
    EXPECT_EQ(grid().layout().selectedItem(), &grid().layout().cells().at(1));

    for (const QPointF home : {topLeft, QPoint(768, 392)}) {
        press(onScreen(topLeft));
        moveTo(onScreen({392, 1900}));
        ASSERT_TRUE(sees("dragProxy"));
        moveTo(onScreen(home));
        release();
        settle();
        EXPECT_EQ(grid().layout().selectedItem(), &grid().layout().cells().front()) << home.x();
        EXPECT_THAT(seenAt(topLeft), ColourNear(255, 0, 0));
    }
}

// Pressed before a photo pinched small has slid back, a pan moves it where it is seen, however far the finger heads
// for another cell, and never lifts it; let go, it covers its cell again.
TEST_F(CollagePhotos, APanBegunBeforeAPinchedPhotoSlidesBackNeverSwaps) {
    openCollageWith({"quarters.png", "red.png"});
    wheelAtOnce(onScreen(topLeft), -8);
    QPointF finger = onScreen(topLeft);
    press(finger);
    for (int step = 0; step < 60; ++step) {
        moveTo(finger += QPointF(6, 0), 16);
        ASSERT_FALSE(sees("dragProxy")) << "step " << step;
    }
    release();
    settle();
    EXPECT_THAT(seenAt(topRight), ColourNear(255, 0, 0));
    EXPECT_THAT(seenAt(topLeft + QPointF(-150, 200)), ColourNear(0, 0, 255));
    EXPECT_TRUE(isCovered(render(), firstCell));
}

TEST_F(CollagePhotos, TheCalloutTogglesAndNeverOpensOverSomethingElse) {
    openCollageWith({"red.png", "green.png"});
    tapCanvas({768, 1144});
    EXPECT_TRUE(sees("photoOptionsMenu"));
    tapCanvas(topLeft);
    EXPECT_FALSE(sees("photoOptionsMenu"));

    tapAtOnce(onScreen(topRight));
    tapAtOnce(boundsOf("shareButton").center());
    settle();
    back();
    EXPECT_FALSE(sees("photoOptionsMenu"));

    // A question leaves the collage as it was once it is cancelled, the callout that was due included.
    tapCanvas(topLeft);
    tapAtOnce(onScreen(topRight));
    tapAtOnce(boundsOf("refreshButton").center());
    settle();
    EXPECT_FALSE(sees("photoOptionsMenu"));
    back();
    EXPECT_TRUE(canTouch("photoOptionsMenu"));
    tapCanvas(topRight);

    tapCanvas(topRight);
    tap("Remove photo");
    EXPECT_FALSE(sees("photoOptionsMenu"));
    EXPECT_THAT(seenAt(topRight + QPoint(90, 0)), ColourNear(0xB8, 0xBF, 0xC8));
}

TEST_F(CollagePhotos, ACellIsEditedInTheEditorWhileTheOthersStayAsTheyWere) {
    openCollageWith({"red.png", "quarters.png"});
    tapCanvas(topRight);
    tap("Rotate");
    wheel(onScreen(topRight), 2);
    dragOnCanvas(topRight, topRight + QPoint(0, 150));
    const Image before = render();

    tapCanvas(topLeft);
    tap("photoEditorButton");
    EXPECT_TRUE(grid().layout().cells().at(1).photo()->pixels.isNull());
    back();
    tap("OK");
    EXPECT_EQ(render(), before);
    EXPECT_THAT(temporaryFiles(), testing::IsEmpty());

    tapCanvas(topLeft);
    editSelectedPhotoToGrey();
    const Image after = render();
    const QRgb edited = after.pixel(topLeft.x(), topLeft.y());
    EXPECT_NEAR(qRed(edited), qGreen(edited), 4);
    const QRect others(768, 0, 768, 1536);
    EXPECT_EQ(Image(window(after, others)), Image(window(before, others)));
}

TEST_F(CollagePhotos, AnEditedPhotoThatCannotBeWrittenStaysInMemory) {
    openCollageWith({"red.png", "green.png"});
    const FullDisk disk(200);
    editSelectedPhotoToGrey();
    const Image edited = render();
    EXPECT_THAT(temporaryFiles(), testing::IsEmpty());

    tapCanvas(topRight);
    tap("photoEditorButton");
    back();
    tap("OK");
    EXPECT_EQ(render(), edited);
}

TEST_F(CollagePhotos, TheCollageIsTheSameAfterATimeInTheEditor) {
    openCollageWith({"quarters.png", "green.png"});
    tap("Rotate");
    wheel(onScreen(topLeft), 2);
    dragOnCanvas(topLeft, topLeft + QPoint(0, 150));
    const Image before = render();

    back();
    tap("Photo Editor");
    pickPhotos(*this, {"blue.png"});
    EXPECT_TRUE(grid().layout().cells().front().photo()->pixels.isNull());
    tap("Home");
    tap("Collage Maker");
    EXPECT_EQ(render(), before);
    reach("refreshButton");
}

TEST_P(CollageJourney, ACorruptReplacementLosesNothingAndClearAllEmptiesTheFolder) {
    replaceFile(folders().pictures + "/broken.png", "not a picture");
    openCollageWith({"red.png", "green.png"}, profile());
    editSelectedPhotoToGrey();
    const Image before = render();

    tapCanvas(topLeft);
    tap("Replace photo");
    pickPhotos(*this, {"broken.png"});
    EXPECT_EQ(render(), before);
    EXPECT_EQ(temporaryFiles().size(), 1);

    tapCanvas(topRight);
    tap("Replace photo");
    pickPhotos(*this, {"blue.png"});
    EXPECT_THAT(seenAt(topRight), ColourNear(0, 0, 255));
    EXPECT_TRUE(sees("selectedCell"));

    tap("Clear the collage");
    tap("Cancel");
    EXPECT_THAT(seenAt(topRight), ColourNear(0, 0, 255));
    tap("Clear the collage");
    tap("OK");
    EXPECT_EQ(render(), flat({1536, 1536}, 0xFFFFFF));
    EXPECT_THAT(temporaryFiles(), testing::IsEmpty());
}

TEST_F(CollagePhotos, ThePictureWaitsForPhotosThatAreOnTheirWay) {
    openCollage(desktop());
    std::optional<Image> picture;
    QObject::connect(&grid().intake(), &PhotoIntake::pickerClosed, &grid(), [&] {
        grid().getBitmapData({&grid(), [&](const Image& image) { picture = image; }});
    });
    tapCanvas(topLeft);
    pickPhotos(*this, {"red.png", "green.png", "blue.png"});
    ASSERT_TRUE(eventually([&] { return picture.has_value(); }));
    EXPECT_THAT(picture->pixel(bottomLeft.x(), bottomLeft.y()), ColourNear(0, 0, 255));
}
