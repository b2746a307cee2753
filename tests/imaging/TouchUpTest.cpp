/*
 * Runs touch-ups by id on pictures small enough to work out by hand and compares the exact levels
 * that come back. A second pass takes the ids, intensities and colours from the catalogue itself,
 * so a row added there is tested without a change here. The blurs and the flash spot have tests of
 * their own, as their results depend on neighbouring pixels.
 */
#include "imaging/touchup/TouchUpActions.h"
#include "imaging/touchup/TouchUpEntry.h"
#include "support/Pixels.h"

using namespace pixels;
using namespace TouchUpActions;

namespace {

TEST(TouchUps, WorkedPixels) {
    struct Case {
        const char* id;
        Settings settings;
        Image source;
        Levels expected;
    };
    // The redeye rows come in pairs on either side of a threshold: (200, 40, 40) is left alone at
    // 1 and loses its red at 2, and (220, 160, 130) does so between 4 and 5. In the blush row each
    // channel goes 36% of the way to the colour: 100 rises to 136 towards 200 and falls to 64
    // towards 0.
    const std::vector<Case> cases{
        {"redeye", {4}, dot(255, 0, 0), {12, 0, 0}},
        {"redeye", {4}, dot(220, 160, 130), {220, 160, 130}},
        {"redeye", {5}, dot(220, 160, 130), {152, 154, 134}},
        {"redeye", {1}, dot(200, 40, 40), {200, 40, 40}},
        {"redeye", {2}, dot(200, 40, 40), {48, 40, 40}},
        {"teethwhiten", {}, dot(255, 255, 0), {255, 255, 234}},
        {"eyecolor", {0.5, 0xDDC9AE}, dot(128, 128, 128), {136, 126, 113}},
        {"blush", {1, 0xC80000}, dot(100, 100, 100), {136, 64, 64}},
        {"skincolor", {1, 0xFF0000}, dot(100, 100, 200), {136, 64, 180}},
        {"lipstick", {1, 0xEF4292}, dot(100, 100, 100), {196, 23, 103}},
        {"lipstick", {1, 0xEF4292}, dot(255, 255, 255), {255, 255, 255}},
        {"lipstick", {1, 0xFFFFFF}, dot(0, 0, 0), {147, 147, 147}},
        {"lipstick", {1, 0}, dot(159, 159, 159), {0, 0, 0}},
        {"lipstick", {1, 0}, dot(203, 203, 203), {87, 87, 87}},
    };
    for (const auto& [id, settings, source, expected] : cases)
        EXPECT_EQ(rgb(run(id, source, settings)), expected) << id;
}

TEST(TouchUps, EveryRowDoesSomething) {
    const Image source = speckled({31, 17});
    for (const TouchUpEntry& row : touchUpCatalogue()) {
        const Image result = run(row.id, source, {.intensity = row.intval, .colour = row.defcolor});
        EXPECT_EQ(result.size(), source.size());
        EXPECT_NE(result, source) << row.id.toStdString();
    }
    // Speckles made afresh show that no row wrote into the picture it was given.
    EXPECT_EQ(source, speckled({31, 17}));
}

TEST(TouchUps, BlursGrowWithTheScaleAndABlemishFixOnlyLightens) {
    const Image spots = greys({90, 90, 0, 90, 90, 180, 90});
    // Each pixel becomes the mean of three, but only where that is lighter. The 0 becomes (90 + 0
    // + 90) / 3 = 60, while its neighbours, whose mean is also 60, stay at 90. The last pixel
    // counts itself again past the edge: (180 + 90 + 90) / 3 = 120.
    EXPECT_EQ(levels(BlemishFixer(spots, 3, 3, 1)), (Levels{90, 90, 60, 90, 120, 180, 120}));
    EXPECT_EQ(run("blemishfix", spots, {.scale = 0.5}), BlemishFixer(spots, 4, 4, 2));
    EXPECT_EQ(run("wrinkles", spots, {.intensity = 2, .scale = 3}), wrinkleRemover(spots, 6, 2));
}

TEST(TouchUps, AFlashSpotIsCappedAtTheSkinAroundItInASoftDisc) {
    Image dab = Image::opaque({21, 21}, 0xC89678);
    dab.setPixel(10, 10, 0xFFFFFF);
    const Image patch = run("flashspot", dab, {.intensity = 0.75});
    // The white dot comes back in the colour around it. The alpha at the middle follows the
    // intensity: 170 at 1, and three quarters of that, 127.5, rounds to 0x80.
    EXPECT_EQ(patch.pixel(10, 10), 0x80C89678);
    EXPECT_NEAR(qAlpha(patch.pixel(15, 10)), 67, 1);
    EXPECT_EQ(qAlpha(patch.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(run("flashspot", dab, {.intensity = 1}).pixel(10, 10)), 170);
    // The disc is as opaque on a plain picture, where there is no spot to cap.
    EXPECT_EQ(run("flashspot", Image::opaque({21, 21}, 0x2040F0), {.intensity = 0.75}).pixel(10, 10), 0x802040F0);
}

} // namespace
