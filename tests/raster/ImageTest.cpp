/*
 * Tests the two ways of holding a picture: Image, whose copies share pixels until one is written
 * to, and Layer, a step that can be joined with others before it is turned into an Image. The
 * expected values are exact, so a change in rounding shows up here as well.
 */
#include "raster/Blend.h"
#include "raster/Blur.h"
#include "raster/Colour.h"
#include "raster/Fill.h"
#include "raster/Painting.h"
#include "raster/Resample.h"
#include "support/Pixels.h"

#include <QImage>
#include <QPainter>

using namespace pixels;

namespace {

TEST(Image, WritingToACopyLeavesEveryOtherHolderAlone) {
    Image image = Image::opaque({4, 4}, 0x102030);
    const Image copy = image;
    // The layer is turned into an image only at the end, when its source has been painted over and
    // emptied, so it has to keep the old pixels itself.
    const Layer layer = faded(image, 0.5);
    const QImage shown = image.toQImage();
    // The same address proves that toQImage() shares the pixels, so the writes below have to part
    // from it first.
    EXPECT_EQ(shown.constBits(), reinterpret_cast<const uchar*>(image.row(0)));

    image.setPixel(0, 0, 0);
    paintOn(image, [](QPainter& painter) { painter.fillRect(1, 0, 1, 1, Qt::red); });
    draw(image, dot(0, 0, 255), {.at = {2, 0}});
    // Three ways of writing changed one pixel each; the fourth shows that the rest was carried
    // over.
    EXPECT_EQ(std::vector(image.row(0), image.row(1)),
              (std::vector<QRgb>{0xFF000000, 0xFFFF0000, 0xFF0000FF, 0xFF102030}));

    image = {};
    EXPECT_EQ(copy, Image::opaque({4, 4}, 0x102030));
    // Half of 255 is 127.5, which is rounded up to 0x80.
    EXPECT_EQ(Image(layer), Image::transparent({4, 4}, 0x80102030));
    EXPECT_EQ(Image::fromQImage(shown), copy);
}

TEST(Image, TakesPremultipliedPixelsAsStraightOnes) {
    QImage half(3, 2, QImage::Format_ARGB32_Premultiplied);
    // A premultiplied red of 0x80 under an alpha of 0x80 is full red, hence 0xFF once straight.
    half.fill(0x80800000);
    EXPECT_EQ(Image::fromQImage(half), Image::transparent({3, 2}, 0x80FF0000));
}

TEST(Image, ImpossibleSizesAreErrors) {
    EXPECT_THROW(Image::opaque({0, 5}, 0), std::invalid_argument);
    // 65536 times 65536 is 2^32, which would wrap to 0 in 32 bits and pass for a tiny image.
    EXPECT_THROW(Image::opaque({65536, 65536}, 0), std::bad_alloc);
    EXPECT_THROW(Layer{Image()}, std::invalid_argument);
}

TEST(Layer, FusedStepsOnManyThreadsEqualStepsComputedOneByOne) {
    const Image photo = speckled({701, 533}, Image::Kind::Transparent);
    // The caller's `held` decides how the recipe runs: returning a Layer leaves the steps joined,
    // while returning an Image forces each one to be computed and stored. The grey layer is used
    // three times, so shared inputs are covered too.
    const auto recipe = [&](auto held) -> Image {
        const auto grey = held(filtered(photo, greyFilter({0.3, 0.6, 0.1})));
        const auto texture = held(stretched(held(greyNoise({90, 70}, 3, 0, 255)), photo.size()));
        const auto shaded = held(blended(texture, grey, {.mode = Blend::HardLight, .at = {-5, 9}}));
        return boxBlur(held(blended(grey, held(withChannel(shaded, Channel::Red, grey, Channel::Alpha)),
                                    {.mode = Blend::Screen, .alpha = 0.7})),
                       {.x = 3, .y = 2});
    };
    EXPECT_EQ(recipe([](const Layer& step) { return step; }), recipe([](const Layer& step) -> Image { return step; }));
}

} // namespace
