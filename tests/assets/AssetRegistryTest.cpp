/*
 * Checks picture lookup by key, drawing and the choice of splash picture. The registries are
 * shared objects that the tests only read, so the tests need no order among themselves. Drawing is
 * judged by the pixels of rendered images, not by comparison with stored ones.
 */
#include "assets/AssetRegistry.h"

#include "assets/MobileSplash.h"
#include "support/ArtChecks.h"

#include <QPainter>
#include <cmath>
#include <gmock/gmock.h>

namespace {

TEST(AssetRegistry, FindsOnlyItsOwnKeysSpeltExactly) {
    EXPECT_TRUE(IconsResource.find("cropIcon"));
    for (const char* key : {"CropIcon", "cropIcon.svg", "back", "../interface/back", ""})
        EXPECT_FALSE(IconsResource.find(key)) << key;
    // A key belongs to one registry: the one found above must miss here.
    EXPECT_FALSE(ResourceClass.find("cropIcon"));
    EXPECT_THROW(IconsResource.at("CropIcon"), std::out_of_range);
    EXPECT_EQ(AssetRegistry::named("icons"), &IconsResource);
    // An unknown registry name gives null, whereas an unknown key makes at() throw.
    EXPECT_EQ(AssetRegistry::named("fonts"), nullptr);
}

TEST(AssetRegistry, EveryIconIsADrawingOfItsOwn) {
    EXPECT_THAT(blankOrRepeated(IconsResource), testing::IsEmpty());
}

TEST(Picture, AVectorStaysSharpWhenEnlarged) {
    const Image square = IconsResource.at("squareCropIcon").image({1000, 1000});
    int blurred = 0;
    // The remainder is zero for alpha 0 and 255 alike, so only partly transparent pixels count.
    for (int x = 0; x < square.width(); ++x)
        blurred += qAlpha(square.pixel(x, 500)) % 255 != 0;
    EXPECT_LE(blurred, 4) << "one pixel for each edge that the row crosses";
    EXPECT_EQ(square.pixel(150, 500), 0xFF353D4F);
}

TEST(Picture, PaintsIntoTheGivenRectangle) {
    QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would spoil the bounds measured below.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    InterfaceGlyphs.at("AppBack").paint(painter, {10, 20, 20, 10});
    EXPECT_EQ(opaqueBounds(canvas), QRect(10, 20, 20, 10));
}

TEST(Picture, ReportsAnUnreadableFileOnlyWhenUsed) {
    for (const char* file : {"missing.svg", "missing.png"}) {
        // Stands outside EXPECT_THROW, so a constructor that threw would fail the test.
        const Picture picture(file);
        EXPECT_THROW(picture.size(), std::runtime_error);
        EXPECT_THROW(picture.image({8, 8}), std::runtime_error);
    }
}

TEST(MobileSplash, ChoosesByTheScreensLongerSide) {
    // Each threshold belongs to the larger size: 999 is small, 1000 medium. NaN must still yield a
    // key.
    for (const auto& [resolution, key] : {std::pair{999.0, "androidSmall"},
                                          {1000.0, "androidMedium"},
                                          {1499.0, "androidMedium"},
                                          {1500.0, "androidLarge"},
                                          {std::nan(""), "androidSmall"}}) {
        EXPECT_EQ(MobileSplash::keyFor(resolution), key);
        EXPECT_TRUE(InterfaceGlyphs.find(key));
    }
}

} // namespace
