/*
 * Drives the overlay panel as a finger would, on an evenly grey 2000 by 1500 photo, so that the
 * colour at one point tells whether a shape covers it and how strongly. The fixture opens the
 * panel; a tile's first tap previews it and the second opens its sliders. Expectations look at the
 * preview, the applied history step and the panel's selection.
 */
#include "ToolJourney.h"

namespace {

class OverlayPanel : public ToolJourney {
protected:
    void SetUp() override {
        openPhoto(flat(photoSize, 0xC8C8C8));
        tap("Overlays");
    }

    void openSettingsOf(const QString& tile) {
        tap(tile);
        tap(tile);
    }
};

TEST_F(OverlayPanel, AnOverlayIsAppliedWithItsColourAmountAndSize) {
    tap("Hearts");
    openSettingsOf("olay_heart_1");
    tap("#000000");
    slide("amountslider", 50);
    // The point still lies outside the heart here. The size slider brings it inside, where black
    // at 50 percent turns 200 into 100.
    EXPECT_THAT(shownAt(0.5, 0.75), ColourNear(200, 200, 200));
    slide("sizeslider", 40);
    keepScreenshot("overlay-settings");
    tap("Apply");

    EXPECT_EQ(steps(), "Original, Overlays");
    EXPECT_THAT(step(), testing::AllOf(HasSize(2000, 1500), ColourNear(200, 200, 200)));
    EXPECT_THAT(step().pixel(1000, 1125), ColourNear(100, 100, 100));
    EXPECT_TRUE(sees("overlaysItemList"));

    tap("olay_heart_1");
    // A new preview goes on top of the applied step with the settings kept, so 100 is halved to
    // 50. Going back drops it again.
    EXPECT_THAT(shownAt(0.5, 0.75), ColourNear(50, 50, 50));
    back();
    EXPECT_THAT(shownAt(0.5, 0.75), ColourNear(100, 100, 100));
    EXPECT_FALSE(sees("Apply"));
}

TEST_F(OverlayPanel, AShapesSizeCarriesOverAndAFillsDoesNot) {
    tap("Geometry");
    openSettingsOf("olay_geo_1");
    slide("sizeslider", 70);
    back();
    openSettingsOf("olay_geo_2");
    EXPECT_EQ(valueOf("sizeslider"), 70);
    back();
    back();

    tap("Patterns");
    openSettingsOf("pattern14_thmb");
    EXPECT_EQ(valueOf("sizeslider"), 30);
    back();
    back();

    tap("Geometry");
    openSettingsOf("olay_geo_1");
    // The pattern in between has ended the carrying over of the 70.
    EXPECT_EQ(valueOf("sizeslider"), 100);
}

TEST_F(OverlayPanel, ACategoryChoiceForgetsTheChosenOverlay) {
    tap("Hearts");
    tap("olay_heart_2");
    // The strip is out of reach while the grid shows, so the choice is handed to the tool directly.
    QObject* tool = reach("overlaysItemList").property("presenter").value<QObject*>();
    constexpr int geometry = 0;
    ASSERT_TRUE(QMetaObject::invokeMethod(tool, "tap", Q_ARG(int, geometry)));
    settle();
    EXPECT_EQ(reach("overlaysItemList").property("selectedIndex").toInt(), -1);

    tap("olay_geo_2");
    EXPECT_FALSE(sees("sizeslider")) << "a first tap previews";
    EXPECT_EQ(reach("overlaysItemList").property("selectedIndex").toInt(), 1);
}

TEST_F(OverlayPanel, ATileDoesNothingWithoutAPhoto) {
    tap("Geometry");
    history().clearHistory();
    tap("olay_geo_1");
    EXPECT_FALSE(sees("Apply"));
}

} // namespace
