/*
 * Checks the resizing, turning and cropping helpers by the size of their results and by where
 * single pixels end up. The crop tests use a chart whose pixels hold their own coordinates: chart
 * makes it, the helper under test cuts it, and cutFrom reads the cut rectangle back out of the
 * colours.
 */
#include "imaging/blocks/ImageUtils.h"
#include "support/Pixels.h"

using namespace pixels;
using namespace ImageUtils;

namespace {

/// Each pixel holds its own position, so that a window shows where it was cut.
Image chart(QSize size) {
    // The column takes the upper 12 bits of the colour and the row the lower 12, so neither side
    // may exceed 4096.
    return generated(size, Image::Kind::Opaque, [](int x, int y) { return x << 12 | y; });
}

// Reads only the first and last pixel. If the rectangle between them is not the window's size, the
// pixels were scaled or moved, and an empty rectangle makes the comparison fail.
QRect cutFrom(const Image& window) {
    const auto position = [](QRgb pixel) { return QPoint((pixel & RGB_MASK) >> 12, pixel & 0xFFF); };
    const QRect area(position(window.pixel(0, 0)), position(window.pixel(window.width() - 1, window.height() - 1)));
    return area.size() == window.size() ? area : QRect();
}

TEST(ImageUtils, FitSizes) {
    struct Case {
        QSize source;
        QSize box;
        ResizeOptions options;
        QSize expected;
    };
    // Sides are cut down to whole pixels but never below 1, as 1280 x 1 shows. With orientBox the
    // box turns to suit a portrait, and a square gets the box's longer side both ways. Small
    // sources are enlarged: 100 x 70 doubles to 200 x 140. At scale 0.88, 1000 x 500 comes out one
    // pixel short of 880 x 440 on each side.
    const std::vector<Case> cases{
        {{3024, 4032}, {2048, 1536}, {.orientBox = true}, {1536, 2048}},
        {{300, 300}, {256, 192}, {.orientBox = true}, {256, 256}},
        {{400, 300}, {128, 96}, {.turn = Turn::Right}, {96, 128}},
        {{300, 400}, {128, 96}, {.turn = Turn::Down}, {96, 128}},
        {{100, 70}, {200, 300}, {}, {200, 140}},
        {{1000, 500}, {940, 440}, {}, {879, 439}},
        {{1280, 1}, {620, 465}, {}, {620, 1}},
        {{10, 10}, {30, 7}, {.mode = Resize::Stretch}, {30, 7}},
    };
    for (const auto& [source, box, options, expected] : cases)
        EXPECT_EQ(matrixResizeImage(Image::opaque(source, 0), box, options).size(), expected) << source.width();
    // 17.9 is cut to 17, and 0.1 is raised to 1.
    EXPECT_EQ(ResizeToScaleFactor(Image::opaque({10, 10}, 0), 1.79, 0.01).size(), QSize(17, 1));
    EXPECT_THROW(matrixResizeImage(dot(0, 0, 0), {0, 10}), std::invalid_argument);
    EXPECT_THROW(ResizeToScaleFactor(dot(0, 0, 0), 1e12, 1), std::bad_alloc);
}

TEST(ImageUtils, TurnsCarryTheTopLeftCornerClockwiseOrNot) {
    // The mark sits in one corner only, so its new corner tells a right turn from a left one.
    const Image marked =
        generated({40, 30}, Image::Kind::Opaque, [](int x, int y) { return x < 8 && y < 8 ? 0xFF0000 : 0; });
    EXPECT_EQ(qRed(matrixResizeImage(marked, {20, 15}, {.turn = Turn::Right}).pixel(14, 0)), 255);
    EXPECT_EQ(qRed(matrixResizeImage(marked, {20, 15}, {.turn = Turn::Left}).pixel(0, 19)), 255);
    EXPECT_EQ(qRed(onlyRotation(Turn::Down, marked).pixel(39, 29)), 255);
    EXPECT_EQ(qRed(rotateImage(marked).pixel(29, 0)), 255);
    // No turn yields a null image rather than a copy, so a caller has to keep using its source.
    EXPECT_TRUE(onlyRotation(Turn::None, marked).isNull());
}

TEST(ImageUtils, CropsStayInsideThePhoto) {
    // A position below 1 is a share of the whole side: 0.25 of 1200 starts at 300. It is held
    // inside the photo, so 0.34 of 120 gives 40, not 40.8. For a landscape aspectRatioCrop, 7
    // means pixels. Without a position the cut is centred, except that a landscape or square photo
    // that is too tall loses its top: 900 - 752 = 148.
    const std::vector<std::pair<Image, QRect>> cases{
        {matrixResizeImage(chart({1200, 800}), {}, {.mode = Resize::SquareCrop}), {200, 0, 800, 800}},
        {matrixResizeImage(chart({1200, 800}), {}, {.mode = Resize::SquareCrop, .position = 0.25}), {300, 0, 800, 800}},
        {matrixResizeImage(chart({80, 121}), {}, {.mode = Resize::SquareCrop}), {0, 21, 80, 80}},
        {matrixResizeImage(chart({80, 120}), {}, {.mode = Resize::SquareCrop, .position = 0.34}), {0, 40, 80, 80}},
        {aspectRatioCrop(chart({1000, 900}), 1.33), {0, 148, 1000, 752}},
        {aspectRatioCrop(chart({200, 80})), {50, 0, 100, 80}},
        {aspectRatioCrop(chart({200, 80}), 1.25, 7), {7, 0, 100, 80}},
        {aspectRatioCrop(chart({100, 100})), {0, 20, 100, 80}},
        {aspectRatioCrop(chart({80, 200}), 1.25, 0.25), {0, 50, 80, 100}},
        {aspectRatioCrop(chart({90, 100})), {5, 0, 80, 100}},
    };
    for (const auto& [window, expected] : cases)
        EXPECT_EQ(cutFrom(window), expected) << expected.width() << " x " << expected.height();
}

TEST(ImageUtils, WhatTheSourceDoesNotCoverShowsTheGround) {
    const Image source = chart({200, 400});
    const Image clear = matrixResizeImage(source, {300, 200}, {.mode = Resize::CentreWindow});
    // The window is centred down the photo, (400 - 200) / 2 = 100, but starts at its left edge, so
    // columns from 200 on have no source.
    EXPECT_EQ(clear.pixel(0, 0), source.pixel(0, 100));
    EXPECT_EQ(qAlpha(clear.pixel(200, 0)), 0);
    EXPECT_EQ(matrixResizeImage(Image::transparent({8, 8}), {4, 4}, {.ground = onWhite}),
              Image::opaque({4, 4}, 0xFFFFFF));
}

TEST(ImageUtils, AThumbnailIsTheMiddleAtHalfSizeOrAllOfASmallPhoto) {
    // Each position fills a block of 2 x 2, so halving gives back exact coordinates on 500 x 400.
    // The middle 200 x 250 then starts at (150, 75).
    const Image doubled = generated({1000, 800}, Image::Kind::Opaque, [](int x, int y) { return x / 2 << 12 | y / 2; });
    EXPECT_EQ(cutFrom(generateThumb(doubled, {200, 250})), QRect(150, 75, 200, 250));

    const Image small = speckled({300, 200}, Image::Kind::Transparent);
    EXPECT_EQ(generateThumb(small, {200, 250}),
              matrixResizeImage(small, {200, 250}, {.mode = Resize::Stretch, .ground = onWhite}));
}

} // namespace
