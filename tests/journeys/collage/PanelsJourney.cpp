#include "CollageJourney.h"

namespace {

class CollagePanels : public CollageJourney {
protected:
    bool showsCategories() { return sees("Categories") && !app().collage().panels()->isToolOpen(); }
};

TEST_F(CollagePanels, SpacingAndRoundnessAreSavedAndTheSpacingOutlivesALayout) {
    openCollageWith({"blue.png"});
    tap("Adjust");
    slide("spacingSlider", 40);
    slide("roundnessSlider", 100);
    EXPECT_THAT(seenAt({160, 160}), ColourNear(255, 255, 255));
    back();

    // A circle of 648 at 80.
    const Image saved = saveToGallery();
    EXPECT_THAT(saved.pixel(70, 404), ColourNear(255, 255, 255));
    EXPECT_THAT(saved.pixel(92, 404), ColourNear(0, 0, 255));
    EXPECT_THAT(saved.pixel(164, 164), ColourNear(255, 255, 255));
    EXPECT_THAT(saved.pixel(188, 188), ColourNear(0, 0, 255));

    tap("Layouts");
    tap("1 Photo");
    tap("template105");
    EXPECT_EQ(grid().layout().cells().front().rect(), QRectF(80, 80, 1376, 1376));
}

TEST_F(CollagePanels, WithoutSpacingNoThreadOfBackgroundShowsOnTheScreen) {
    openCollageWith({"blue.png", "red.png", "green.png", "yellow.png"});
    tap("Adjust");
    drag(boundsOf(*reach("spacingSlider").findChild<QQuickItem*>("thumb")).center(),
         {0, boundsOf("spacingSlider").y()});
    const QImage screen = screenshot();
    const QRect canvas = grid().area().toRect();
    for (int x = canvas.left(); x <= canvas.right(); ++x)
        ASSERT_LT(qBlue(screen.pixel(x, canvas.bottom())), 10) << x;
}

TEST_F(CollagePanels, APatternThenNoColourThenAColour) {
    openCollageWith({"blue.png"}, DeviceProfile::ios());
    tap("Background");
    tap("Polka Dots");
    tap("polkadots1");
    const Image patterned = render();
    EXPECT_FALSE(std::equal(patterned.row(900), patterned.row(1200), patterned.row(900) + 1));
    back();
    EXPECT_TRUE(sees("Polka Dots"));

    tap("Color");
    tap("No color");
    back();
    EXPECT_TRUE(showsCategories());
    const Image saved = saveToGallery();
    EXPECT_EQ(qAlpha(saved.pixel(bottomRight.x(), bottomRight.y())), 0);
    EXPECT_THAT(saved.pixel(topLeft.x(), topLeft.y()), ColourNear(0, 0, 255));

    tap("Background");
    tap("Color");
    tap("#C53B2E");
    EXPECT_THAT(seenAt({768, 1000}), ColourNear(0xC5, 0x3B, 0x2E));
    EXPECT_EQ(render().pixel(bottomRight.x(), bottomRight.y()), 0xFFC53B2E);
}

TEST_F(CollagePanels, TheHelpScreensLeadFromTheEmptyCollageToTheCallout) {
    showsHelp = true;
    openCollage(desktop());
    EXPECT_TRUE(sees("Fill your collage"));
    keepScreenshot("collage-help-multiple");
    tapCanvas(topLeft);

    tapCanvas(topLeft);
    pickPhotos(*this, {"quarters.png", "green.png"});
    EXPECT_TRUE(sees("Arrange your photos"));
    EXPECT_TRUE(sees("photoEditorButton"));
    keepScreenshot("collage-help");
}

} // namespace
