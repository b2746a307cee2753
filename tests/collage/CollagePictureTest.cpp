#include "collage/model/CollagePicture.h"

#include "assets/AssetRegistry.h"
#include "collage/Layouts.h"
#include "collage/model/CollageBackground.h"
#include "raster/Blend.h"
#include "raster/Geometry.h"

namespace {

TEST(CollagePicture, RoundnessIsTheCornersDiameterAndItsEdgeIsSmooth) {
    Template layout(layoutFor(4));
    addPhoto(layout, flat({90, 60}, 0xFF0000));
    layout.changeRoundness(0.5);
    const Image picture = collagePicture(layout, {.transparent = true});

    // A radius of 180 crosses the diagonal 52.7 units in.
    EXPECT_EQ(qAlpha(picture.pixel(32 + 51, 32 + 51)), 0);
    EXPECT_THAT(qAlpha(picture.pixel(32 + 52, 32 + 52)), testing::AllOf(testing::Gt(0), testing::Lt(255)));
    EXPECT_EQ(picture.pixel(32 + 54, 32 + 54), 0xFFFF0000);
    EXPECT_EQ(qAlpha(picture.pixel(1100, 1100)), 0);
}

TEST(CollagePicture, TilesAreTripledAndRepeatFromTheCorner) {
    const Template layout(Templates::getTemplates().front().presets.at(1));
    const Picture pattern = PatternsEmbed.at("polkadots1");
    const Image tile = flattened(pattern.image(pattern.size() * 3));
    const Image picture = collagePicture(layout, {.backgroundImage = PatternPreset{"polkadots1"}});

    for (const QPoint corner : {QPoint(0, 0), QPoint(tile.width(), tile.height())})
        EXPECT_EQ(Image(window(picture, {corner, tile.size()})), tile);
}

// Where cells meet within a pixel both of them fill it, and where the catalogue leaves a sliver between them they are
// taken to meet: without spacing no thread of background shows.
TEST(CollagePicture, NoLayoutShowsItsBackgroundWithoutSpacing) {
    for (const auto& category : Templates::getTemplates()) {
        for (TemplatePreset preset : category.presets) {
            preset.gap = 0;
            Template layout(preset);
            while (layout.getEmptyChildCount() > 0)
                addPhoto(layout, flat({8, 6}, 0));
            const Image picture = collagePicture(layout, {});
            const auto bare = std::count_if(picture.row(0), picture.row(picture.height()),
                                            [](QRgb pixel) { return pixel != 0xFF000000; });
            EXPECT_EQ(bare, 0) << preset.name.toStdString();
        }
    }
}

} // namespace
