#include "assets/AssetRegistry.h"
#include "assets/Picture.h"
#include "imaging/Likeness.h"
#include "imaging/overlay/MaskFromShape.h"
#include "support/Pictures.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr QRgb photoColour = 0xFF2040C0;
constexpr QRgb white = 0xFFFFFFFF;

/// A picture of 40 x 40 whose left half is opaque, as a vector or as a bitmap.
class OverlayMat : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        QFile svg(m_folder.filePath("half.svg"));
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
                  R"(<rect width="20" height="40"/></svg>)");
        svg.close();
        ASSERT_TRUE(Picture(svg.fileName()).rendered({40, 40}).save(m_folder.filePath("half.png")));
    }

    Image matted(QSize size, const OverlayParams& params, const OverlayUse& use = {}) const {
        return MaskFromShape(flat(size, photoColour), Picture(m_folder.filePath(GetParam())), params, use);
    }

private:
    QTemporaryDir m_folder;
};

TEST_P(OverlayMat, AShapeIsFittedAndCentred) {
    const Image whole = matted({1200, 800}, {});
    EXPECT_EQ(whole.pixel(199, 400), white);
    EXPECT_EQ(whole.pixel(200, 0), photoColour);
    EXPECT_EQ(whole.pixel(585, 799), photoColour);
    EXPECT_EQ(whole.pixel(615, 400), white);

    const Image half = matted({1200, 800}, {.amount = 50, .size = 50, .color = 0x000000});
    EXPECT_EQ(half.pixel(400, 200), photoColour);
    EXPECT_THAT(half.pixel(400, 199), ColourNear(0x10, 0x20, 0x60));
}

TEST_P(OverlayMat, AFillRepeatsAtTheSameShareOfAnyPhotoWithoutDrifting) {
    // At this size a tile is a 64th of a landscape's width, and a 48th of a portrait's height.
    for (const auto& [size, pitch] : {std::pair(QSize(2560, 20), 40.0), {{620, 465}, 9.6875}, {{1000, 1500}, 31.25}}) {
        const Image result = matted(size, {.size = 80}, {.isFill = true});
        EXPECT_EQ(result.pixel(30.25 * pitch, 10), photoColour) << pitch;
        EXPECT_EQ(result.pixel(30.75 * pitch, 10), white) << pitch;
    }
}

TEST_P(OverlayMat, NoSizeGivesThePlainMatAndNoStrengthThePhoto) {
    for (const bool isFill : {false, true}) {
        EXPECT_EQ(matted({60, 40}, {.size = 0}, {isFill}), flat({60, 40}, white));
        EXPECT_EQ(matted({60, 40}, {.amount = 0}, {isFill}), flat({60, 40}, photoColour));
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, OverlayMat, testing::Values("half.svg", "half.png"));

TEST(OverlayMats, SavedLikeTheirPreviews) {
    // The fit cut a portrait's display copy most of a row short, and some copies a column too, so the copy is a little
    // short of the photo's proportions: a shape placed on the photo's own middle, a pattern that followed the photo
    // down, or either drawn at the ratio of the photo's width to the copy's, would lie up to a pixel elsewhere.
    for (const QSize size : workingPhotoSizes()) {
        const PhoneShot shot(size);
        // Shapes, a letter, and fills of fine and of coarse motifs, at the sizes that they start at.
        const std::pair<const char*, double> shapes[] = {
            {"olay_heart_4", 0}, {"olay_alphalow_7", 0}, {"pattern14", 30}, {"pattern16", 65}, {"pattern1", 80}};
        for (const auto& [key, fillSize] : shapes) {
            const Picture picture = OverlaysEmbed.at(key);
            const OverlayParams params{.size = fillSize > 0 ? fillSize : 100};
            const OverlayUse use{.isFill = fillSize > 0};
            const Likeness alike = likeness(MaskFromShape(shot.display, picture, params, use),
                                            MaskFromShape(shot.photo, picture, params, use, shot.fit), shot.scale());
            EXPECT_LE(alike.mean, 1) << key << " on " << nameOf(size) << " with " << alike;
            EXPECT_LE(alike.p99, 11) << key << " on " << nameOf(size) << " with " << alike;
        }
    }
}

} // namespace
