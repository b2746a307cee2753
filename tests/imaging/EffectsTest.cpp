/*
 * Runs photo effects on small made-up pictures and checks the size, the colours and the likeness
 * of what comes back. Where an id is enough, a test goes through run, which turns it into an entry
 * for CallEffects::doCall; the tests that compare a preview with a saved picture call doCall
 * themselves, because both calls must get the same fit from one PhoneShot. Expected values are
 * either constants, pictures that the test blends again from a texture, or a second run of the
 * effect at another size. The helpers build photos on which one kind of change shows clearly: a
 * flat colour for toning, columns for blur, a gradient with noise for the rest.
 */
#include "assets/AssetRegistry.h"
#include "imaging/Likeness.h"
#include "imaging/effects/CallEffects.h"
#include "imaging/effects/Lenses.h"
#include "raster/Colour.h"
#include "raster/Fill.h"
#include "raster/Resample.h"
#include "support/Pictures.h"

#include <algorithm>
#include <optional>

namespace {

constexpr QRgb ochre = 0xB4783C;

// An id that is not among the rows of effectArr still reaches doCall, in an entry that holds
// nothing but the id. That is how the ids beyond the catalogue's 76 rows are run. The CallEffects
// is new each time, so no result carries over from an earlier call.
Image run(const QString& id, const Image& photo, const ThumbRequest& thumb = {}) {
    CallEffects effects;
    const auto row = std::ranges::find(effects.effectArr, id, &EffectEntry::id);
    return effects.doCall(photo, row != effects.effectArr.end() ? *row : EffectEntry{id}, thumb);
}

/// Every tone, many hues, and some fine detail.
Image scene(QSize size) {
    // The stops run from near black to near white, so effects that treat shadows, midtones and
    // highlights differently all have something to act on. The noise, one fifth strong, adds the
    // detail that blurring or sharpening needs in order to show.
    const Layer hues = linearGradient(size, {{0, 0x001040}, {90, 0xD03020}, {170, 0x30C060}, {255, 0xFFFFE0}}, 0.4);
    return blended(hues, greyNoise(size, 1, 0, 255), {.alpha = 0.2});
}

/// Off the middle, so that a gradient's direction counts, yet clear of every vignette.
QRgb sample(const Image& image) {
    // On the 300 x 600 photos below this reads the pixel at (120, 360).
    return image.pixel(image.width() * 2 / 5, image.height() * 3 / 5);
}

/// Black and white columns, which any blur turns grey.
Image pinstripes(QSize size) {
    // Even columns come out black and odd ones white, so two neighbours always differ by the full
    // range until a blur brings both near 128.
    Image pair = flat({2, 1}, 0x000000);
    pair.setPixel(1, 0, 0xFFFFFFFF);
    return tiled(pair, size);
}

// Compares a column with the next one, so x must stay at least one short of the last column. The
// limit of 250 lets through next to no blur: the stripes must be almost pure black and white.
bool isSharpAt(const Image& stripes, int x, int y) {
    return colourDistance(stripes.pixel(x, y), stripes.pixel(x + 1, y)) > 250;
}

// The photos include a half faded one, a single pixel and a strip one pixel high, where a halved
// or scaled side could fall to zero.
TEST(Effects, EveryIdTakesAnyPhotoAndLeavesItAlone) {
    // The two counts pin the tables, so adding or removing an effect has to be matched here.
    ASSERT_EQ(effectCatalogue().size(), 76);
    ASSERT_EQ(effectIds().size(), 109);
    // A function rather than a list, so that the last check can compare the sources with pictures
    // made afresh. A copy taken beforehand might share its pixels with the sources and change
    // along with them.
    const auto photos = [] {
        return std::vector<Image>{scene({64, 48}), scene({36, 54}), faded(scene({40, 30}), 0.5),
                                  scene({2, 2}),   scene({1, 1}),   scene({1280, 1})};
    };
    const std::vector<Image> sources = photos();
    for (const QString& id : effectIds()) {
        for (const Image& photo : sources) {
            QSize expected = photo.size();
            // These grids are made of two equal halves each way, so an odd side grows by one: 1 x
            // 1 becomes 2 x 2, and 1280 x 1 becomes 1280 x 2.
            if (id == "popArt1" || id == "popArt2")
                expected += QSize(photo.width() % 2, photo.height() % 2);
            // Whole-number division drops the fraction: 48 rows give 45 and 54 give 51. A single
            // row would give 0, so the height is held at 1.
            if (id == "cinematik")
                expected.setHeight(std::max(1, photo.height() * 17 / 18));
            const Image result = run(id, photo);
            // For this effect only an upper bound is checked: the result may be smaller than the
            // photo but must not reach beyond it.
            if (id == "popArt3")
                EXPECT_TRUE(photo.rect().contains(result.rect()));
            else
                EXPECT_THAT(result, HasSize(expected.width(), expected.height())) << qPrintable(id);
        }
    }
    EXPECT_EQ(sources, photos());
}

// Two different limits work together here: a thumbnail may differ from its effect by less than 3
// on average, while any two effects must differ by more than 1.
TEST(Effects, NoTwoRowsLookAlikeAndEachThumbnailLooksLikeItsEffect) {
    const auto meanDistance = [](const Image& a, const Image& b) {
        double sum = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x)
                sum += colourDistance(a.pixel(x, y), b.pixel(x, y));
        }
        return sum / a.width() / a.height();
    };
    const Image photo = scene({260, 320});
    // The photo itself is the first picture seen, so an effect that changes next to nothing fails
    // as well.
    std::vector<std::pair<QString, Image>> seen{{"the photo", photo}};
    for (const EffectEntry& row : effectCatalogue()) {
        const Image result = run(row.id, photo);
        // The thumbnail box is exactly the photo's size, so both runs give pictures of one size
        // that can be compared pixel by pixel.
        const Image thumbnail = run(row.id, photo, {true, 260, 320});
        ASSERT_EQ(thumbnail.size(), result.size()) << qPrintable(row.id);
        EXPECT_LT(meanDistance(result, thumbnail), 3) << qPrintable(row.id);
        for (const auto& [other, picture] : seen)
            EXPECT_GT(meanDistance(result, picture), 1) << qPrintable(row.id + " and " + other);
        seen.emplace_back(row.id, result);
    }
}

TEST(Effects, LookOnAFullSizePhotoAsTheirPreviewsDo) {
    const PhoneShot shot(workingPhotoSize());
    const double scale = shot.scale();
    // Were the display copy nearly as large as the photo, pixel sizes that fail to grow with the
    // photo would go unnoticed.
    ASSERT_GT(scale, 3);
    CallEffects effects;
    for (const EffectEntry& row : effects.effectArr) {
        // Both calls get the same fit, although one is handed the display copy and the other the
        // full photo. The fit is what ties the two sizes together.
        const Image preview = effects.doCall(shot.display, row, {}, shot.fit);
        const Likeness seen = likeness(preview, effects.doCall(shot.photo, row, {}, shot.fit), scale);
        EXPECT_LE(seen.mean, 3) << qPrintable(row.id) << " with " << seen;
        EXPECT_LE(seen.p99, 24) << qPrintable(row.id) << " with " << seen;
    }
}

// On each size that the fit cuts in its own way, a saved look is its preview at the display copy's scale. The pop art
// grids lay the photo out at half its size, on the preview and on the saved picture alike, so they keep the photo's
// size, and the preview lays each quarter where the saved grid's falls on the display copy. Half a display pixel off,
// the far quarters would show it most on a photo with fine detail. The black grid's hard edges make every difference
// of its thresholds count for more than it shows, and on fine detail for more than any shift would. A dot screen
// repeated in tiles of whole pixels of the photo would drift from the preview's dots by a part of a pixel a tile.
TEST(Effects, AreSavedAsTheirPreviewsShowThemOnEveryPhotoSize) {
    struct Row {
        const char* id;
        Likeness within;
        /// On the photo with fine detail, over the whole and over the lower-right quarter alike.
        std::optional<Likeness> detailed;
    };
    // The ids must be in the catalogue, because the loop uses what it finds there without a test.
    // Only popArt2 has limits for fine detail, so the second pair of pictures is drawn for that
    // row alone.
    const Row rows[] = {{"bw", Likeness{0.5, 6}},        {"sepia", Likeness{0.5, 6}},
                        {"duotone21", Likeness{0.5, 6}}, {"popArt2", Likeness{1, 8}, Likeness{3.5, 10}},
                        {"popArt1", Likeness{3, 32}},    {"popArt7", Likeness{0.5, 6}}};
    const std::vector<EffectEntry> catalogue = effectCatalogue();
    std::vector<QSize> sizes = workingPhotoSizes();
    // A landscape with odd sides, whose grid is a pixel larger.
    sizes.push_back(workingPhotoSize() - QSize(1, 1));
    // The part to compare is passed in, so that the same limits can be applied to the whole
    // picture and to one quarter of it.
    const auto expectAlike = [](const Image& preview, const Image& saved, const PhoneShot& shot, Over over,
                                Likeness within, const std::string& where) {
        const Likeness seen = likeness(preview, saved, shot.scale(), over);
        EXPECT_LE(seen.mean, within.mean) << where << " with " << seen;
        EXPECT_LE(seen.p99, within.p99) << where << " with " << seen;
    };
    for (const QSize size : sizes) {
        const PhoneShot shot(size);
        const PhoneShot detailedShot(size, detailedPhotoLike);
        for (const auto& [id, within, detailed] : rows) {
            const EffectEntry& entry = *std::ranges::find(catalogue, id, &EffectEntry::id);
            const std::string where = std::string(id) + " on " + nameOf(size);
            // A new CallEffects for each picture keeps the preview's result out of the saved one.
            const Image saved = CallEffects().doCall(shot.photo, entry, {}, shot.fit);
            // The added size has odd sides, and there a pop art grid is a pixel larger than the
            // photo, so the exact size is checked for even widths only.
            if (size.width() % 2 == 0) {
                EXPECT_EQ(saved.size(), size) << where;
            }
            expectAlike(CallEffects().doCall(shot.display, entry, {}, shot.fit), saved, shot, Over::Whole, within,
                        where);
            if (!detailed)
                continue;
            const Image finer = CallEffects().doCall(detailedShot.photo, entry, {}, detailedShot.fit);
            const Image preview = CallEffects().doCall(detailedShot.display, entry, {}, detailedShot.fit);
            expectAlike(preview, finer, detailedShot, Over::Whole, *detailed, where + " with fine detail");
            // A shift confined to this quarter would be thinned out by the other three in the
            // figures for the whole picture.
            expectAlike(preview, finer, detailedShot, Over::LowerRight, *detailed,
                        where + " with fine detail, at the lower right");
        }
    }
}

// An unknown id must leave effectedImage null, not holding the picture of the call before. "Sepia"
// differs from a known id by its capital alone, so ids are matched by case.
TEST(Effects, AnIdWithoutARecipeGivesNothingAndDropsTheLastResult) {
    const Image photo = flat({8, 8}, ochre);
    CallEffects effects;
    for (const char* id : {"Sepia", "", "instant4", "viewFinder11", "grungy3", "cyanotype2", "stenciler1"}) {
        // Filling the result first gives the later check its meaning: on an object never used,
        // effectedImage could be null anyway.
        ASSERT_FALSE(effects.doCall(photo, {"sepia"}).isNull());
        effects.doCall(photo, {id});
        EXPECT_TRUE(effects.effectedImage.isNull()) << id;
    }
}

// The results are constants for one input, (180, 120, 60). A flat photo has no detail to blur or
// sharpen, so what remains at the sampled pixel is the effect's colour arithmetic. The tolerance
// of 2 leaves room for rounding.
TEST(Effects, GiveTheWorkedColours) {
    const std::vector<std::pair<const char*, QRgb>> worked{
        {"sepia", 0xAA8148},          {"warmingFilter", 0xD47D1E}, {"coolingFilter1", 0x8F6F5A},
        {"coolingFilter2", 0x8F915A}, {"violetFilter", 0xBC4A55},  {"bwWarmer", 0x907F7B},
        {"instant2", 0xC9756D},       {"crossProcess1", 0xE78D45}, {"crossProcess2", 0xA16F35},
        {"vintage11", 0xDE7D22},      {"lomoArt1", 0xC7784C},      {"lomoArt2", 0xF2BC1A},
        {"vintage", 0xC75E6D},        {"vintage2", 0xE8857A},      {"orton", 0xD5852C},
        {"glowingBW", 0xD3D3D3},      {"imitateHdr", 0xC1782B},    {"grittyHDR", 0xCEA67D},
        {"highContrastBW", 0xB4B4B4}, {"motionColor", 0x8F8F8F},   {"instant5", 0xBF6B23},
        {"instant11", 0xBF6B2C},      {"instant13", 0xE19953},     {"instant10", 0xE1B64A},
        {"vintage10", 0x8E8A7C},      {"vintage12", 0x9EC2C6},     {"holga1", 0x8C5555},
        {"vintage6", 0xCDCCCA},       {"popArt4", 0xF6D2D8},       {"popArt8", 0xEDA5B2},
        {"popArt5", 0x0026D2},        {"popArt6", 0xFFA5F2},       {"duotone12", 0xD2902D},
        {"sketchFilter", 0x666666}};
    const Image photo = flat({300, 600}, ochre);
    for (const auto& [id, colour] : worked)
        EXPECT_LE(colourDistance(sample(run(id, photo)), colour), 2) << id;
}

// The order of the layers matters as much as the mode. Overlay follows the layer below: 200 laid
// on 60 gives about 94, but 60 laid on 200 gives about 171. HardLight is the same sum with the
// layers exchanged. Multiply at full strength gives one colour either way, so for those rows the
// side makes no difference to the expected colour.
TEST(Effects, MeetTheirTexturesTheRightWayRound) {
    // Says where the texture lies: over the toned photo, or under it.
    enum Side { over, under };
    struct Case {
        const char* id;
        const char* texture;
        /// The photo's colour by the time that it meets the texture.
        QRgb toned;
        // Holds the mode and, where given, the strength, such as the 0.65 of vintage8.
        Laying how;
        Side side;
    };
    // Where toned equals the ochre, as for summer and grungy1, the photo meets its texture
    // unchanged.
    const std::vector<Case> cases{
        {"viewFinder1", "ViewFinder_TexTure1", 0xD06528, {Blend::Multiply}, over},
        {"viewFinder2", "ViewFinder_TexTure2", 0xD06541, {Blend::Multiply}, over},
        {"viewFinder9", "ViewFinder_TexTure9", 0xBE6922, {Blend::HardLight}, over},
        {"summer", "Summer_TexTure1", 0xB4783C, {Blend::Overlay}, over},
        {"summer1", "Summer_TexTure2", 0xB4783C, {Blend::Screen}, over},
        {"hipster1", "Hipster_TexTure1", 0xD89C47, {Blend::Overlay}, over},
        {"hipster4", "Hipster_TexTure3", 0xCDB465, {Blend::Overlay}, over},
        {"bw_new_preset1", "BWCreamy_TexTure1", 0xC6BEBD, {Blend::Overlay}, over},
        {"bwCooler", "BWCooler_TexTure1", 0x848B9E, {Blend::Overlay}, over},
        {"cyanotype1", "Cyanotype_TexTure", 0x3C3C3C, {Blend::HardLight}, under},
        {"pinhole2", "PINHOLE_TexTure", 0xB8B8B8, {Blend::HardLight}, under},
        {"holga2", "HolgaArt_TexTure4", 0xD3711C, {Blend::Multiply}, under},
        {"colorPinhole2", "Colorpinhole_TexTure2", 0x711C1C, {Blend::Multiply}, under},
        {"colorPinhole3", "Colorpinhole_TexTure3", 0xBA1C00, {Blend::Multiply}, under},
        {"grungy1", "Grungy_TexTure", 0xB4783C, {Blend::HardLight}, under},
        {"grungy2", "Grungy_TexTure6", 0xC3C3C3, {Blend::Overlay}, over},
        {"vintage3", "Oldies_TexTure", 0x767676, {Blend::Multiply}, under},
        {"vintage4", "Oldies_TexTure6", 0x8C8C8C, {Blend::HardLight}, under},
        {"vintage5", "Oldies_TexTure7", 0x6D5130, {Blend::HardLight}, under},
        {"vintage7", "Oldies_TexTure5", 0xC77646, {Blend::Multiply}, over},
        {"vintage8", "Oldies_TexTure6", 0xCCECC7, {Blend::Overlay, 0.65}, over},
        {"vintage9", "Oldies_TexTure7", 0xC1C0BF, {Blend::Overlay}, over},
        {"vintage13", "Oldies_TexTure8", 0xBE6922, {Blend::Multiply}, over},
        {"stenciler2", "Stenciler_TexTure2", 0x4590D1, {Blend::Multiply}, under},
    };
    const Image photo = flat({300, 600}, ochre);
    for (const Case& each : cases) {
        // Stretching the texture to the photo's size makes sample read the same spot of it in the
        // expected picture as in the effect's result.
        const Layer texture = stretched(EffectTextures.at(each.texture).image(), photo.size());
        const Layer toned = solid(photo.size(), each.toned);
        const Image expected =
            each.side == over ? blended(toned, texture, each.how) : blended(texture, toned, each.how);
        EXPECT_LE(colourDistance(sample(run(each.id, photo)), sample(expected)), 2) << each.id;
    }
}

// The entry is written out because run would take the catalogue's own opacity. This effect does no
// toning before its texture, so at opacity 0 the photo must come back exactly, not merely nearly.
TEST(Effects, AnEntrysOpacityFadesItsTexture) {
    const Image photo = scene({40, 30});
    EXPECT_EQ(CallEffects().doCall(photo, {.id = "summer", .blendMode = Blend::Overlay, .opacity = 0}), photo);
}

TEST(Effects, PopArtGridsHaveTheirColoursInOrderAndFitTheThumbnailBox) {
    // The odd width of 801 grows to 802, which makes each quarter 401 x 300. The four pixels read
    // next surround the point where the quarters meet, one in each, so a seam that is off by a
    // single pixel fails.
    const Image grid = run("popArt1", flat({801, 600}, 0xFFFFFF));
    ASSERT_THAT(grid, HasSize(802, 600));
    EXPECT_THAT(grid.pixel(400, 299), ColourNear(0x00, 0xCE, 0x00));
    EXPECT_THAT(grid.pixel(401, 299), ColourNear(0x00, 0xE6, 0xFF));
    EXPECT_THAT(grid.pixel(400, 300), ColourNear(0xFF, 0xF7, 0x00));
    EXPECT_THAT(grid.pixel(401, 300), ColourNear(0xFF, 0x59, 0x8E));
    // The box halves the first photo, 260 x 200, to 130 x 100. The second, 30 x 40, would fit the
    // box at 120 x 160 but stops at 60 x 80, where each quarter is as large as the photo itself.
    EXPECT_THAT(run("popArt2", flat({260, 200}, ochre), {true, 130, 160}), HasSize(130, 100));
    EXPECT_THAT(run("popArt2", flat({30, 40}, ochre), {true, 130, 160}), HasSize(60, 80));
}

TEST(Effects, TheHolgaPullsItsTwoRemixesApart) {
    Image photo = flat({800, 2}, 0x808080);
    // Only the red of this one pixel stands out from the grey, 255 against 128. It shows up twice
    // in the result: as red near the opposite edge, and as green and blue 20 columns to the right.
    // Its own place turns plain grey.
    photo.setPixel(5, 0, 0xFFFF8080);
    const Image result = run("holga1", photo);
    EXPECT_THAT(result.pixel(790, 0), ColourNear(255, 128, 128));
    EXPECT_THAT(result.pixel(25, 0), ColourNear(128, 255, 255));
    EXPECT_THAT(result.pixel(5, 0), ColourNear(128, 128, 128));
}

TEST(Effects, TiltShiftIsSharpInItsZoneOnly) {
    const Image photo = pinstripes({1000, 500});
    const Image ellipse = run("titShift1", photo);
    // The middle is (500, 250). Sharpness reaches at least 190 columns to the side and 95 rows up,
    // and has ended 220 columns out; near the corner the stripes have merged into an even grey.
    EXPECT_TRUE(isSharpAt(ellipse, 690, 250));
    EXPECT_TRUE(isSharpAt(ellipse, 500, 155));
    EXPECT_FALSE(isSharpAt(ellipse, 720, 250));
    EXPECT_THAT(ellipse.pixel(60, 40), ColourNear(128, 128, 128));

    const Image band = run("titShift", photo);
    // The band is sharp 98 rows above and below the middle row, even close to the left edge, and
    // wholly grey 145 rows away.
    EXPECT_TRUE(isSharpAt(band, 40, 152));
    EXPECT_TRUE(isSharpAt(band, 40, 348));
    EXPECT_THAT(band.pixel(500, 105), ColourNear(128, 128, 128));
    EXPECT_THAT(band.pixel(500, 395), ColourNear(128, 128, 128));

    // Calls the filter directly in order to set the slide. The sharp zone moves to the right edge,
    // leaving column 580, only 80 from the middle, blurred.
    const Image slid = TiltShift(photo, {.size = 128, .slide_horizontal = 100}, 2);
    EXPECT_TRUE(isSharpAt(slid, 990, 250));
    EXPECT_FALSE(isSharpAt(slid, 580, 250));
}

TEST(Effects, CinematikSqueezesThePhotoBetweenEqualBars) {
    const Image result = run("cinematik", flat({800, 600}, 0xFFFFFF));
    // 600 * 17 / 18 is 566 in whole numbers. Rows 0 to 66 and 499 to 565 are the bars, 67 each,
    // and the photo's 600 rows are squeezed into the 432 between them. The rows checked lie on
    // either side of both borders.
    ASSERT_THAT(result, HasSize(800, 566));
    for (const int y : {66, 499})
        EXPECT_EQ(result.pixel(400, y), 0xFF000000) << y;
    for (const int y : {67, 498})
        EXPECT_GT(qRed(result.pixel(400, y)), 100) << y;
}

} // namespace
