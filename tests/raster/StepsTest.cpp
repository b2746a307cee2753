/*
 * Checks the raster steps on images of a few pixels, whose levels can be worked out by hand, and
 * on larger speckled ones, which are compared with another route to the same picture: a plain
 * pixel loop, a second step, or the same step with other settings. Each test builds its own
 * images, so none depends on the order they run in.
 */
#include "raster/Blend.h"
#include "raster/Fill.h"
#include "raster/Geometry.h"
#include "raster/Resample.h"
#include "raster/Shadow.h"
#include "support/Pixels.h"

#include <QTransform>
#include <numbers>

using namespace pixels;

namespace {

TEST(Blend, ATopIsCutAtTheEdgesOfTheBase) {
    const Image base = greys({10, 20, 30, 40});
    // At -1 only the top's second pixel lands on the base, giving 10 + 2 = 12; at 3 only its first
    // does, giving 40 + 1 = 41.
    const std::vector<std::pair<QPoint, Levels>> cases{{{-1, 0}, {12, 20, 30, 40}},
                                                       {{1, 0}, {10, 21, 32, 40}},
                                                       {{3, 0}, {10, 20, 30, 41}},
                                                       {{4, 0}, {10, 20, 30, 40}},
                                                       {{0, -1}, {10, 20, 30, 40}}};
    for (const auto& [at, expected] : cases) {
        const Laying how{.mode = Blend::Add, .at = at};
        EXPECT_EQ(levels(blended(base, greys({1, 2}), how)), expected);
        Image target = base;
        draw(target, greys({1, 2}), how);
        EXPECT_EQ(levels(target), expected);
    }
}

TEST(Blend, ErasingMakesAnOpaqueImageTransparent) {
    Image mat = greys({9, 9});
    draw(mat, Image::transparent({1, 1}, 0xCC000000), {.mode = Blend::Erase});
    EXPECT_FALSE(mat.isOpaque());
    EXPECT_EQ(levels(mat, qAlpha), (Levels{51, 255}));
}

TEST(Blur, TheAmountIsTheWholeWidthOfTheBox) {
    const Image spike = greys({0, 0, 240, 0, 0});
    EXPECT_EQ(levels(boxBlur(spike, {.x = 1})), (Levels{0, 0, 240, 0, 0}));
    // An even width takes half a pixel at either end, so the weights are 1/4, 1/2, 1/4 and 240
    // spreads to 60, 120, 60.
    EXPECT_EQ(levels(boxBlur(spike, {.x = 2})), (Levels{0, 60, 120, 60, 0}));
    EXPECT_EQ(levels(boxBlur(spike, {.x = 3})), (Levels{0, 80, 80, 80, 0}));
}

TEST(Blur, AMaskKeepsItsColours) {
    const Image mask =
        generated({4, 1}, Image::Kind::Transparent, [](int x, int) { return qRgba(x, 0, 0, x < 2 ? 240 : 0); });
    const Image soft = blurAlpha(mask, {.x = 3});
    // The edge pixel repeats beyond the image, so the first alpha stays at 240 and does not sink
    // to 160. The reds stay unblurred, even under alpha 0.
    EXPECT_EQ(levels(soft, qAlpha), (Levels{240, 160, 80, 0}));
    EXPECT_EQ(levels(soft), (Levels{0, 1, 2, 3}));
}

TEST(Shadow, AnInnerOneIsCastByAllThatIsOutside) {
    const Layer sheet = solid({7, 1}, 0xFFFFFF);
    EXPECT_EQ(levels(innerShadow(sheet, {.blur = {.x = 5}})), (Levels{153, 204, 255, 255, 255, 204, 153}));
    // Strength is capped before alpha applies. With the shift, 3/5 of the first pixel's box lies
    // outside; doubled, that is capped at 1, and alpha 0.8 leaves 0.2 of 255, or 51.
    EXPECT_EQ(levels(innerShadow(sheet, {.alpha = 0.8, .blur = {.x = 5}, .strength = 2, .offset = {1, 0}})),
              (Levels{51, 92, 173, 255, 255, 255, 173}));

    const Image shape = speckled({30, 20}, Image::Kind::Transparent);
    const Image shaded = innerShadow(shape, {.blur = {6, 6, 10}});
    EXPECT_EQ(levels(shaded, qAlpha), levels(shape, qAlpha));
    EXPECT_EQ(shaded, Image(innerShadow(shape, {.blur = {6, 6, 3}})));
    EXPECT_TRUE(
        alike(window(innerShadow(window(shape, {-9, -9, 48, 38}), {.blur = {6, 6, 3}}), {9, 9, 30, 20}), shaded));
}

TEST(Shadow, AnOuterOneLiesUnderItsShapeAndEndsWithinItsReach) {
    const Shadow shadow{.blur = {.x = 3, .passes = 2}, .strength = 1.5};
    ASSERT_EQ(blurReach(shadow.blur), QSize(2, 0));
    const Image cast = outerShadow(window(dot(200, 0, 0), {-3, 0, 7, 1}), shadow);
    // Two passes of width 3 spread the dot as 1, 2, 3, 2, 1 ninths, rounded to 28 and 57 beside
    // it; times 1.5 that gives 42 and 86.
    EXPECT_EQ(levels(cast, qAlpha), (Levels{0, 42, 86, 255, 86, 42, 0}));
    EXPECT_EQ(levels(cast), (Levels{0, 0, 0, 200, 0, 0, 0}));
}

TEST(Fill, GradientsAreSampledAtPixelCentresOfANormalisedBox) {
    const std::vector<GradientStop> ramp{{0, 0}, {255, 0xF00000}};
    EXPECT_EQ(levels(linearGradient({4, 1}, ramp, 0)), (Levels{30, 90, 150, 210}));
    EXPECT_EQ(levels(linearGradient({1, 4}, ramp, -std::numbers::pi / 2)), (Levels{210, 150, 90, 30}));
    EXPECT_EQ(levels(linearGradient({4, 1}, ramp, 0, {1, 0})), (Levels{0, 30, 90, 150}));

    const Image disc = radialGradient({15, 5}, {{.ratio = 102, .alpha = 1}, {.ratio = 255, .alpha = 0}});
    const auto alphaAt = [&](int x, int y) { return qAlpha(disc.pixel(x, y)); };
    // Distance is measured against the half-sizes 7.5 and 2.5. (10, 2) lies at 3 / 7.5 = 0.4,
    // right on the first stop; (13, 2) and (7, 4) both lie at 0.8, where a third of the alpha is
    // left.
    EXPECT_EQ((Levels{alphaAt(7, 2), alphaAt(10, 2), alphaAt(13, 2), alphaAt(7, 4), alphaAt(0, 0)}),
              (Levels{255, 255, 85, 85, 0}));
}

TEST(Fill, TilesRepeatWithoutSeamsAtAnyScale) {
    const Image tile = greys({0, 200});
    EXPECT_EQ(levels(tiled(tile, {5, 1})), (Levels{0, 200, 0, 200, 0}));
    // The first pixel samples the tile at 0.25, between its own 0 and the 200 wrapped round from
    // the far end, which gives 50.
    EXPECT_EQ(levels(tiled(tile, {8, 1}, 2)), (Levels{50, 50, 150, 150, 50, 50, 150, 150}));
    EXPECT_EQ(levels(tiled(tile, {3, 1}, 0.0001)), (Levels{100, 100, 100}));
}

TEST(Fill, NoiseCoversItsRangeAndFollowsItsSeed) {
    const Levels grain = levels(greyNoise({64, 64}, 93, 127, 166));
    EXPECT_EQ(*std::min_element(grain.begin(), grain.end()), 127);
    EXPECT_EQ(*std::max_element(grain.begin(), grain.end()), 166);
    EXPECT_EQ(grain, levels(greyNoise({64, 64}, 93, 127, 166)));
    EXPECT_NE(grain, levels(greyNoise({64, 64}, 94, 127, 166)));
}

TEST(Geometry, EveryOrientationMovesPixelsExactly) {
    const auto turnedRight = [](const Image& from) {
        return generated(from.size().transposed(), from.kind(),
                         [&](int x, int y) { return from.pixel(y, from.height() - 1 - x); });
    };
    const Image source = speckled({83, 37}, Image::Kind::Transparent);
    Image turned = source;
    // The picture in turned gains a quarter turn each round while source stays as it was. The
    // flips come on top, so a turn must precede a flip.
    for (int turns = 0; turns < 4; ++turns, turned = turnedRight(turned)) {
        for (const int flips : {0, 1, 2, 3}) {
            const Orientation how{turns, flips % 2 == 1, flips >= 2};
            const Image expected = generated(turned.size(), turned.kind(), [&](int x, int y) {
                return turned.pixel(how.flipHorizontal ? turned.width() - 1 - x : x,
                                    how.flipVertical ? turned.height() - 1 - y : y);
            });
            EXPECT_EQ(reoriented(source, how), expected) << turns << " turns, flips " << flips;
        }
    }
}

TEST(Placement, AgreesWithTheExactStepsAndSoftensEdgesBetweenPixels) {
    const Image source = speckled({24, 16});
    // Qt applies the last call first: the turn swings the picture to x from -16 to 0, and the
    // shift by its height brings it back.
    EXPECT_TRUE(alike(placed(source, QTransform().translate(16, 0).rotate(90), {16, 24}), reoriented(source, {1})));
    EXPECT_TRUE(alike(placed(source, QTransform::fromScale(0.25, 0.25), {6, 4}), stretched(source, {6, 4})));
    EXPECT_TRUE(alike(placed(source, QTransform::fromScale(3, 2), {72, 32}), stretched(source, {72, 32}), 1));

    const Image between = placed(greys({80, 80}), QTransform::fromTranslate(0.25, 0), {4, 1});
    // The shift covers the first pixel by 3/4 and the third by 1/4. Only alpha thins at the edges;
    // the grey stays 80.
    EXPECT_EQ(levels(between, qAlpha), (Levels{191, 255, 64, 0}));
    EXPECT_EQ(qRed(between.pixel(2, 0)), 80);
}

} // namespace
