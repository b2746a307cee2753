/*
 * Checks the Effects panel from choosing an effect to the saved picture: strength, favourites,
 * thumbnails and painting. SetUp() opens a flat grey photo, so one pixel tells the colour of an
 * unpainted effect. The first tap on an effect chooses it and a second opens its settings, which
 * is why many tests tap the same name twice.
 */
#include "ToolJourney.h"
#include "app/NewSmartPhone.h"

namespace {

class EffectPanel : public ToolJourney {
protected:
    void SetUp() override { openEffectsOn(0x808080); }

    void openEffectsOn(QRgb colour) {
        openPhoto(flat(photoSize, colour));
        tap("Effects");
    }

    /// Counted in cells from the screen's left edge.
    int placeOf(const QString& name) { return static_cast<int>(boundsOf(name).center().x() / 181); }

    QRgb thumbnailOf(const QString& name) {
        // A label may run off the screen's edge. Clipping it first keeps its centre on the
        // screenshot, and the thumbnail is read 60 pixels above that.
        const QRect label = boundsOf(reach(name)).toRect() & screenshot().rect();
        return screenshot().pixel(label.center() - QPoint(0, 60));
    }
};

TEST_F(EffectPanel, SepiaIsSavedAtItsStrengthWhichBackResets) {
    tap("Sepia");
    const Image atTheStart = preview();
    tap("Sepia");
    slide("s1slider", 0);
    // At strength 0 the photo shows through unchanged: 0x80 is 128.
    EXPECT_THAT(preview(), ColourNear(128, 128, 128));
    back();
    EXPECT_EQ(preview(), atTheStart);

    tap("Sepia");
    // Back has dropped the 0 set above, so the slider opens at its starting value again.
    EXPECT_EQ(valueOf("s1slider"), 80);
    slide("s1slider", 50);
    tap("Apply");
    EXPECT_EQ(steps(), "Original, Sepia");
    EXPECT_FALSE(sees("settingsIcon"));
    back();
    EXPECT_THAT(saveToGallery(), testing::AllOf(HasSize(2000, 1500), ColourNear(147, 125, 95)));
}

TEST_F(EffectPanel, FavouritesLeadAfterARestartAndMarkingOneKeepsThePreview) {
    for (const char* name : {"Sepia", "B&W"}) {
        tap(name);
        tap("Add to favorites");
        EXPECT_TRUE(sees("Added to favorites"));
        wait(2000);
    }
    EXPECT_FALSE(sees("settingsIcon"));
    tap("Apply");
    EXPECT_EQ(steps(), "Original, B&W");

    restart();
    openEffectsOn(0x808080);
    keepScreenshot("favourite-effects");
    EXPECT_EQ(placeOf("B&W"), 0);
    EXPECT_EQ(placeOf("Sepia"), 1);
    tap("Remove from favorites");
    wait(2000);
    // Passes when exactly one of the two is still in view; which of them lost its mark is left
    // open.
    EXPECT_NE(sees("B&W"), sees("Sepia"));
}

TEST_F(EffectPanel, ThumbnailsShowThePhotoAsLoadedAndFollowANewOne) {
    tap("Sepia");
    tap("Apply");
    // The applied step is sepia by now, so the plain 128 shows that thumbnails are made from the
    // photo as loaded.
    EXPECT_THAT(thumbnailOf("B&W"), ColourNear(128, 128, 128));
    back();
    openEffectsOn(0x303030);
    EXPECT_THAT(thumbnailOf("B&W"), ColourNear(48, 48, 48));
}

TEST_F(EffectPanel, APaintedEffectStaysOnItsSpot) {
    tap("Sepia");
    tap("Sepia");
    tap("Paint mode");
    tap(inPicture(0.5, 0.5));
    const QRgb seen = colourOf(preview());
    tap("Apply");

    EXPECT_GT(qRed(seen) - qBlue(seen), 40);
    EXPECT_LE(colourDistance(colourOf(step()), seen), 4);
    // The four corners and the middle of the top edge lie away from the painted spot and must keep
    // the photo's exact grey.
    for (const QPoint edge : {QPoint(0, 0), QPoint(1999, 0), QPoint(0, 1499), QPoint(1999, 1499), QPoint(1000, 0)})
        EXPECT_EQ(step().pixel(edge.x(), edge.y()), 0xFF808080);
}

TEST_F(EffectPanel, AnApplyBeforePaintingHasStartedTakesTheWholeEffect) {
    tap("Sepia");
    tap("Sepia");
    const QRgb seen = colourOf(preview());
    // Nothing settles between this tap and applyImage(), so the apply arrives when paint mode has
    // been asked for but has not started. With no stroke to go by, the step must be the whole
    // photo in the colour previewed before.
    tapAtOnce(boundsOf("Paint mode").center());
    app().photoEditor().applyImage();
    settle();
    EXPECT_EQ(step(), flat(photoSize, seen));
}

} // namespace
