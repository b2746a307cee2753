#include "ItemsJourney.h"

#include <QLineF>

namespace {

class Stickers : public ItemsJourney {
protected:
    /// The first sticker lands below and right of the middle, the second as far on the other side.
    QPointF firstPlace() const { return picture().center() + QPointF(50, 50); }

    void startWith(const QStringList& monsters, const DeviceProfile& device = desktop()) {
        openGreyPhoto(device);
        tap("Stickers");
        tap("Monsters");
        for (const QString& monster : monsters)
            tap(monster);
    }

    /// Picks the palette's colour at a fraction of its width, and returns it.
    QRgb recolour(double x) {
        tap("Color");
        const QQuickItem& palette = reach("palette");
        const QRectF field = boundsOf(palette);
        press({field.left() + x * field.width(), field.center().y()});
        wait(50);
        const QRgb colour = palette.property("pixelValue").value<QColor>().rgb();
        release();
        settle();
        return colour;
    }

    /// These callouts stay open until a tap beside them.
    void choose(const QString& callout, const QString& action) {
        tap(callout);
        tap(action);
        EXPECT_TRUE(sees(action));
        tap(QPointF(5, 150));
    }
};

int countOf(const Image& picture, QRgb colour) {
    return static_cast<int>(std::count(picture.row(0), picture.row(picture.height()), colour));
}

} // namespace

TEST_F(Stickers, TwoAreRecolouredFlippedLayeredCopiedAndAppliedAsShown) {
    startWith({"mon1", "mon2"});
    EXPECT_FALSE(sees("bottomRightCircle"));
    tap(firstPlace() + QPointF(40, 40));
    const QRgb lower = recolour(0.3);
    const Image upright = canvas();
    choose("Flip", "Flip vertically");
    EXPECT_NE(canvas(), upright);

    tap(picture().center() - QPointF(90, 90));
    const QRgb upper = recolour(0.7);
    drag(frame().center(), firstPlace() - QPointF(30, 30));
    const int covered = countOf(canvas(), lower);
    choose("Arrange", "Send backward");
    EXPECT_GT(countOf(canvas(), lower), covered + 500);

    // The original takes the frame and the handle with it, out of the picture.
    const QRectF original = frame();
    tap("Copy");
    drag(original.topLeft() + QPointF(2, 2), QPointF(200, picture().bottom() + 10));
    EXPECT_GT(countOf(canvas(), upper), 500);
    EXPECT_FALSE(sees("Apply"));
    back();
    EXPECT_TRUE(sees("mon1"));
    back();

    const Image shown = canvas();
    tap("Apply");
    EXPECT_EQ(steps(), "Original, Goodies");
    EXPECT_LT(shareChangedSince(shown), 0.002);
    EXPECT_THAT(extentOf(history().readedBitmapData(), upper), LiesAt(extentOf(shown, upper), 0.01));
    EXPECT_FALSE(sees("Apply"));
    keepScreenshot("after-sticker-apply");
    EXPECT_FALSE(sees("Monsters"));
    EXPECT_TRUE(canTouch("Stickers")) << "back at the categories";
    EXPECT_TRUE(canTouch("shareButton")) << "with the top bar";
}

// A 5 MP portrait's display copy is cut a hair short of both sides, so it stands for 1 / 0.31406 of the photo's pixels,
// not for the ratio of their widths: a sticker near the far corner is saved where it was shown, and no larger.
TEST_F(Stickers, AreSavedWhereTheyWereShownOnAPortraitWhoseDisplayCopyIsCut) {
    start();
    openPhoto(flat({1920, 2560}, grey));
    ASSERT_EQ(history().displayedBitmapData().size(), QSize(602, 803));
    tap("Stickers");
    tap("Monsters");
    tap("mon1");
    tap(firstPlace());
    const QRgb colour = recolour(0.3);
    drag(frame().center(), inPicture(0.75, 0.8));
    back();
    back();
    const Image shown = canvas();
    tap("Apply");

    const double scale = 2560.0 / 804;
    const auto inPixels = [](const QRectF& extent, QSize size) {
        return QTransform::fromScale(size.width(), size.height()).mapRect(extent);
    };
    const QRectF wanted = QTransform::fromScale(scale, scale).mapRect(inPixels(extentOf(shown, colour), shown.size()));
    const Image& saved = history().readedBitmapData();
    EXPECT_THAT(inPixels(extentOf(saved, colour), saved.size()), LiesAt(wanted, 3.0))
        << wanted.left() << ", " << wanted.top() << " to " << wanted.right() << ", " << wanted.bottom();
}

TEST_F(Stickers, ThePalettesMarkerStandsOnTheColourThatItsSwatchShows) {
    startWith({"mon1"});
    tap(firstPlace());
    for (const double pickedAt : {-1.0, 0.6}) {
        if (pickedAt >= 0)
            recolour(pickedAt);
        tap("Color");
        EXPECT_EQ(seenUnderMarker(), screenshot().pixel(boundsOf("colorDisplayBox").center().toPoint()) & RGB_MASK)
            << pickedAt;
        tap("Current color");
    }
}

// The press opens the sticker's options, and the canvas makes room for them only once the finger has lifted: the
// sticker never leaves the finger, and goes as far on the picture as the finger went.
TEST_F(Stickers, AFreshStickerDraggedAtOnceStaysUnderTheFingerAndGoesAsFarOnThePicture) {
    startWith({"mon1"}, DeviceProfile::android());
    const QPointF pressed = firstPlace();
    QPointF finger = pressed;
    press(finger);
    const QPointF grip = frame().center() - finger;
    const QRectF before = picture();
    const QPointF way(-90, -120);
    for (int step = 1; step <= 80; ++step) {
        // The finger rests a while, then moves on.
        if (step <= 30)
            wait(16);
        else
            moveTo(finger += way / 50, 16);
        ASSERT_LT(QLineF(frame().center() - finger, grip).length(), 1.5) << "step " << step;
    }
    release();
    settle();
    EXPECT_TRUE(sees("Arrange"));
    EXPECT_NE(picture().topLeft(), before.topLeft());
    const auto onPicture = [](QPointF point, const QRectF& shown) {
        return QPointF((point.x() - shown.x()) / shown.width(), (point.y() - shown.y()) / shown.height());
    };
    const QPointF went = onPicture(frame().center(), picture()) - onPicture(pressed + grip, before);
    EXPECT_NEAR(went.x() * before.width(), way.x(), 2);
    EXPECT_NEAR(went.y() * before.height(), way.y(), 2);
}

TEST_F(Stickers, DeletingTheOnlyOneLeavesNothingToApply) {
    startWith({"mon1"});
    back();
    EXPECT_TRUE(sees("Apply"));
    tap(firstPlace());
    tap("Delete");
    EXPECT_TRUE(sees("Monsters"));
    EXPECT_FALSE(sees("Apply"));
    EXPECT_EQ(canvas(), history().displayedBitmapData());

    tap("Monsters");
    tap("mon2");
    tap(picture().center() - QPointF(50, 50));
    tap("Delete");
    tap("mon3");
    back();
    tap("Apply");
    EXPECT_EQ(steps(), "Original, Goodies") << "the grid that a delete leads back to still works";
}
