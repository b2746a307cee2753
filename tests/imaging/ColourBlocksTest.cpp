/*
 * Pins the colour blocks to results worked out by hand on images of a few pixels. Filters, curves,
 * tones and compositing are each called directly, and their output is read back as plain levels.
 * Many cases sit where a value meets its limit, where rounding shows, or where the order of two
 * steps changes the result.
 */
#include "imaging/blocks/ColorMatrix.h"
#include "imaging/blocks/Compositing.h"
#include "imaging/blocks/PaletteMapArray.h"
#include "imaging/blocks/RGBColor.h"
#include "imaging/blocks/StaticImageOperations.h"
#include "imaging/blocks/Tones.h"
#include "raster/Fill.h"
#include "support/Pixels.h"

#include <gmock/gmock.h>

using namespace pixels;
using namespace PaletteMapArray;
using namespace StaticImageOperations;

namespace {

// A row holds the weights of red, green, blue and alpha, then an offset. Contrast turns colours
// about 63.5: a factor of 2 gives 63.5 * (1 - 2) = -63.5. Amounts out of range are held at the
// limit, so a hue of 360 acts as 180 and not as a full turn, and NAN changes nothing. The
// adjustment added last meets the colour first: brightness, then contrast, gives -7.62 + 10 =
// 2.38, the other order 10 * 1.12 - 7.62 = 3.58.
TEST(ColorMatrix, RedRowsOfWorkedAdjustments) {
    const std::vector<std::pair<ColourFilter, std::array<double, 5>>> cases{
        {ColorMatrix().adjustContrast(250), {11, 0, 0, 0, -635}},
        {ColorMatrix().adjustContrast(50), {2, 0, 0, 0, -63.5}},
        {ColorMatrix().adjustContrast(-50), {0.5, 0, 0, 0, 31.75}},
        {ColorMatrix().adjustContrast(10.5), {1.13, 0, 0, 0, -8.255}},
        {ColorMatrix().adjustContrast(NAN).adjustHue(NAN), {1, 0, 0, 0, 0}},
        {ColorMatrix().adjustBrightness(-300), {1, 0, 0, 0, -100}},
        {ColorMatrix().adjustExposure(2), {1, 0, 0, 0, 255}},
        {ColorMatrix().adjustTemperature(80), {1, 0, 0, 0, 50}},
        {ColorMatrix().adjustSaturation(-100), {0.212671, 0.71516, 0.072169, 0, 0}},
        {ColorMatrix().adjustSaturation(100), {3.361987, -2.14548, -0.216507, 0, 0}},
        {ColorMatrix().adjustHue(360), {-0.574658, 1.43032, 0.144338, 0, 0}},
        {ColorMatrix().adjustTint(0x330000, -1), {0.0425342, 0.143032, 0.0144338, 0, 0}},
        {ColorMatrix().adjustBrightness(10).adjustContrast(10), {1.12, 0, 0, 0, 2.38}},
        {ColorMatrix().adjustContrast(10).adjustBrightness(10), {1.12, 0, 0, 0, 3.58}},
        {ColorMatrix(GREEN_MATRIX).adjustColor(20, 0, 0, 0), {0, 1, 0, 0, 20}},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_THAT(std::vector(filter.begin(), filter.begin() + 5),
                    testing::Pointwise(testing::DoubleNear(1e-9), expected));
}

// As long as no channel meets a limit, all move by the same amount: 0xDDC9AE to 128 takes 77 off
// each. At 254, red and green stop at 255 after 34 and 54, and blue rises by 69 to make up for
// them.
TEST(RGBColor, RelightsWithinRange) {
    struct Case {
        QRgb colour;
        int target;
        Levels expected;
    };
    const std::vector<Case> cases{
        {0xDDC9AE, 128, {144, 124, 97}}, {0xDDC9AE, 254, {255, 255, 243}}, {0xDDC9AE, 0, {0, 0, 0}},
        {0xFF0000, 64, {206, 0, 0}},     {0xFF0000, 128, {255, 71, 71}},   {0xFF0000, 1, {2, 0, 0}},
        {0x0000FF, 1, {0, 0, 11}},       {0x0000FF, 128, {117, 117, 255}}, {0x0AC81E, 255, {255, 255, 255}},
    };
    for (const auto& [colour, target, expected] : cases) {
        const auto lit = RGBColor::AdjustLumRGB(qRed(colour), qGreen(colour), qBlue(colour), target);
        EXPECT_EQ((Levels{lit.nR, lit.nG, lit.nB}), expected);
    }
}

TEST(Curves, PresetsAndSplinesGiveTheWorkedLevels) {
    const Image steps = greys({0, 32, 64, 128, 192, 255});
    EXPECT_EQ(levels(setPaletteMapToSource(steps, contrast)), (Levels{0, 16, 38, 117, 203, 255}));
    EXPECT_EQ(levels(setPaletteMapToSource(steps, contrastMed), qGreen), (Levels{0, 15, 37, 123, 213, 255}));
    EXPECT_EQ(levels(setPaletteMapToSource(steps, contrastHigh), qBlue), (Levels{0, 11, 30, 124, 223, 255}));
    EXPECT_EQ(levels(setPaletteMapToSource(greys({0, 128, 255}), crossProcess1), qBlue), (Levels{32, 124, 216}));
    EXPECT_EQ(levels(setPaletteMapToSource(greys({210, 230}), crossProcess1)), (Levels{255, 255}));
    EXPECT_EQ(levels(setPaletteMapToSource(greys({252, 253, 254, 255}), NewBW2), qGreen), (Levels{230, 230, 231, 231}));
    // The spline itself runs on past its end points and is not held to 0 and 255, whereas the
    // levels in the image above are.
    EXPECT_NEAR(SplineInterpolator(contrast.master).Interpolate(256), 255.706, 0.001);
    EXPECT_NEAR(SplineInterpolator(contrast.master).Interpolate(-10), -4.576, 0.001);

    // The master curve comes before the channel's own. Red goes from 100 to 50 and is then
    // inverted to 205; the other order would give 155 and then about 78.
    const CurvePreset halvedThenInverted{.r = {{0, 255}, {255, 0}}, .master = {{0, 0}, {200, 100}}};
    EXPECT_EQ(rgb(setPaletteMapToSource(dot(100, 100, 100), halvedThenInverted)), (Levels{205, 50, 50}));
}

// DuoTone goes by the red channel alone: red 1 stays next to the dark colour 40, 28, 2 in spite of
// a green of 200. FastExclusion is a + b - 2ab / 255, so 51 and 50 give 81. ContrastChange leaves
// 127 in place: 100 becomes 127 - 27 * 1.4, about 89. LevelToBmp adds one shift per channel and
// stops at 0 and 255.
TEST(Tones, WorkedPixels) {
    const std::vector<std::pair<Layer, Levels>> cases{
        {filtered(dot(200, 100, 40), ColorMatrix().adjustHue(90)), {40, 148, 34}},
        {filtered(dot(9, 99, 199), ColorMatrix().adjustContrast(-100)), {64, 64, 64}},
        {TintImageOperation(dot(64, 64, 64)), {80, 60, 33}},
        {TintImageOperation(dot(255, 0, 0), 0), {54, 54, 54}},
        {BlackWhiteAs(dot(200, 10, 30), Grey::Red), {200, 200, 200}},
        {BlackWhiteAs(dot(200, 10, 30), Grey::Blue), {30, 30, 30}},
        {BlackWhiteAs(dot(200, 10, 30), Grey::InvertedLuminance), {185, 185, 185}},
        {Vibrance(dot(120, 100, 80)), {141, 97, 53}},
        {DuoTone(dot(1, 200, 90), 0xFFFFFF, 0x281C02), {41, 29, 3}},
        {DuoTone(dot(128, 0, 0), 0xFFFFFF, 0x281C02), {148, 142, 129}},
        {FastExclusion(dot(51, 51, 255), 50, 0, 102), {81, 51, 153}},
        {InvertImage(dot(0, 128, 255)), {255, 127, 0}},
        {LevelToBmp(dot(240, 10, 10), 30, 0, -30), {255, 10, 0}},
        {ContrastChange(dot(127, 100, 0), 1.4), {127, 89, 0}},
        {ChannelMixer(dot(200, 100, 40), 0.5, 0.25, 0.25), {135, 135, 135}},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(rgb(result), expected);
}

// Between the bounds the level rises in a straight line, so 191, halfway from 127 to 255, gives
// 128. Equal bounds make a hard step just above 165. With the bounds reversed, their distance of
// 25 still sets the slope: 137 is 10 above 127 and gets 10 / 25 of 255 = 102.
TEST(Tones, ThresholdsAndSCurves) {
    EXPECT_EQ(levels(FastSmoothThreshold(greys({127, 191, 255}))), (Levels{0, 128, 255}));
    EXPECT_EQ(levels(FastSmoothThreshold(greys({165, 166}), 165, 165)), (Levels{0, 255}));
    EXPECT_EQ(levels(FastSmoothThreshold(greys({110, 137}), 127, 102)), (Levels{0, 102}));
    const Image steps = greys({0, 64, 127, 128, 192, 255});
    EXPECT_EQ(levels(Sigmoid(steps)), (Levels{0, 1, 124, 130, 254, 254}));
    EXPECT_EQ(levels(Sigmoid(steps, 0.3, 0.75)), (Levels{3, 22, 94, 96, 168, 187}));
    EXPECT_EQ(levels(Sigmoid(steps, 0.01, 0.85)), (Levels{54, 79, 108, 108, 137, 162}));
}

TEST(Tones, AlphaIsKeptDroppedOrScaled) {
    const Image veil = Image::transparent({1, 1}, 0x64808080);
    const std::vector<std::pair<Image, int>> cases{{TintImageOperation(veil), 100},
                                                   {DuoTone(veil, 0xFFFFFF, 0), 100},
                                                   {FastSmoothThreshold(veil), 100},
                                                   {setPaletteMapToSource(veil, contrast), 100},
                                                   {Sigmoid(veil), 255},
                                                   {InvertImage(veil), 255},
                                                   {ContrastChange(veil, 1.4, 0.5), 50}};
    for (const auto& [result, alpha] : cases) {
        EXPECT_EQ(qAlpha(result.pixel(0, 0)), alpha);
        // The image's kind has to agree with its alpha: a result that drops the alpha must also
        // report itself opaque.
        EXPECT_EQ(result.isOpaque(), alpha == 255);
    }
}

TEST(Compositing, OnWhiteFadesTheBaseAndNotTheTop) {
    // The base fades towards white first: 55 * 0.7 + 255 * 0.3 = 115. The top then adds its full
    // 10 where it lies, and the second pixel has no top over it.
    EXPECT_EQ(levels(TwoImageBlendOnWhite(greys({55, 55}), greys({10}), Blend::Add, 0.7)), (Levels{125, 115}));
}

TEST(Compositing, ShiftsAndTheGrid) {
    const Image row = greys({1, 2, 3, 4});
    EXPECT_EQ(levels(OffsetHor(row, 1.2)), (Levels{4, 1, 2, 3}));
    EXPECT_EQ(levels(OffsetHor(row, -1)), (Levels{2, 3, 4, 1}));
    EXPECT_EQ(levels(OffsetHor(row, 4)), (Levels{1, 2, 3, 4}));

    const Layer grid = FourImageFillSprt(greys({1}), greys({2}), greys({3}), greys({4}));
    EXPECT_EQ(levels(grid), (Levels{1, 2, 3, 4}));
    EXPECT_EQ(levels(OffsetVer(FourImageFillSprt(grid, grid, solid({2, 2}, 0), solid({2, 2}, 0)), 1)),
              (Levels{0, 0, 0, 0, 1, 2, 1, 2, 3, 4, 3, 4, 0, 0, 0, 0}));
    EXPECT_EQ(levels(OffsetBoth(grid, 1, 1)), (Levels{255, 255, 255, 1}));
}

} // namespace
