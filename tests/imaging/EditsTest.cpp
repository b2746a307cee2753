/*
 * Checks the edits through EditingCall, which picks the operation by a row's id and applies the
 * row's amount. Some tests compare exact pixels, others ask that a large photo look like its
 * display copy when the scale is passed along. One EditingCall may keep layers of a photo between
 * calls, so results from a reused one are held against those from a fresh one.
 */
#include "imaging/Likeness.h"
#include "imaging/blocks/Vignettes.h"
#include "imaging/edits/EditingCall.h"
#include "support/Pixels.h"

#include <QStringList>

using namespace pixels;

namespace {

// A new EditingCall each time, so nothing kept from an earlier call can affect the result.
Image edited(const Image& source, const char* id, double amount) {
    return EditingCall().doCall(source, {.id = id, .amount = amount});
}

/// Grey 100 on the left half and 200 on the right.
Image step(int width) {
    return generated({width, 3}, Image::Kind::Opaque, [=](int x, int) { return x < width / 2 ? 0x646464 : 0xC8C8C8; });
}

TEST(Edits, LookOnAFullSizePhotoAsTheirPreviewsDo) {
    const Image photo = photoLike(workingPhotoSize());
    const Image copy = displayCopyOf(photo);
    // The factor 1.0 keeps this from being a division of whole numbers, which would lose the
    // fraction.
    const double scale = 1.0 * photo.width() / copy.width();
    EditingCall edits;
    // Each row is a copy, so changing its amount leaves the table in edits as it was.
    for (EditEntry row : edits.editingArr) {
        // Straightening turns and cuts in the straighten tool, not here.
        if (!row.hasSlider() || row.id == "straighten")
            continue;
        // The sharpening kernel spans three pixels of whatever it sharpens, so a strong one is finer on a large photo.
        for (const double amount : {row.def, row.id == "sharpen" ? row.def : row.max}) {
            row.amount = amount;
            const Image preview = edits.doCall(copy, row);
            const Likeness seen = likeness(preview, edits.doCall(photo, row, scale), scale);
            EXPECT_LE(seen.mean, 3) << qPrintable(row.id) << " at " << amount << " with " << seen;
            EXPECT_LE(seen.p99, 24) << qPrintable(row.id) << " at " << amount << " with " << seen;
        }
    }
}

TEST(Edits, EveryRowWorksOnAnyPhotoAndLeavesItAlone) {
    const QStringList flattening{"rotate", "beautify", "fill_light", "soften", "smart_sharpen"};
    for (const QSize size : {QSize(1, 1), QSize(2, 2), QSize(1280, 1), QSize(141, 203)}) {
        const Image source = speckled(size, Image::Kind::Transparent);
        EditingCall edits;
        for (EditEntry row : edits.editingArr) {
            SCOPED_TRACE(row.id.toStdString());
            // Without a turn or a flip the rotate row would hand back the photo unchanged, and its
            // flattening would not show.
            row.fliph = true;
            const Image result = edits.doCall(source, row);
            if (row.id == "crop" || row.id == "straighten") {
                EXPECT_TRUE(result.isNull());
                continue;
            }
            EXPECT_EQ(result.size(), size);
            EXPECT_EQ(result.isOpaque(), flattening.contains(row.id));
        }
        // The picture is made anew from the same recipe, so an edit that wrote into its source
        // would be noticed here.
        EXPECT_EQ(source, speckled(size, Image::Kind::Transparent));
    }
}

TEST(Edits, AnAmountOfZeroChangesNothing) {
    const Image source = speckled({210, 40});
    for (const char* id : {"brightness", "contrast", "exposure", "hue", "saturation", "temperature", "sharpen", "blur",
                           "fill_light", "beautify", "smart_sharpen", "matte", "rotate"})
        EXPECT_EQ(edited(source, id, 0), source) << id;
}

// Contrast 50 doubles about 63.5, so 100 becomes 136.5, rounded to 137. Exposure 20 adds a fifth
// of 255, and temperature 25 adds to red what it takes from blue. The color row takes its amount
// as an RGB number. Both sharpenings leave a lone pixel alone, as it has no neighbours to differ
// from.
TEST(Edits, WorkedPixels) {
    struct Case {
        const char* id;
        double amount;
        Levels expected;
    };
    const std::vector<Case> cases{
        {"brightness", 10, {110, 70, 50}},  {"contrast", 50, {137, 57, 17}},      {"exposure", 20, {151, 111, 91}},
        {"saturation", -100, {67, 67, 67}}, {"temperature", 25, {125, 60, 15}},   {"hue", 180, {34, 74, 94}},
        {"color", 0xDDC9AE, {83, 63, 36}},  {"fill_light", 50, {122, 73, 49}},    {"beautify", 100, {168, 78, 33}},
        {"soften", 20, {101, 44, 21}},      {"smart_sharpen", 70, {100, 60, 40}}, {"sharpen", 100, {100, 60, 40}},
    };
    for (const auto& [id, amount, expected] : cases)
        EXPECT_EQ(rgb(edited(dot(100, 60, 40), id, amount)), expected) << id;
}

TEST(Edits, DetailWorksAtEdgesAndScalesWithTheWidth) {
    // Takes the four pixels of the top row on either side of the step, two dark and two light.
    const auto aroundTheEdge = [](const Image& image) {
        const Levels all = levels(image);
        return Levels(all.begin() + image.width() / 2 - 2, all.begin() + image.width() / 2 + 2);
    };
    // Sharpening overshoots by 30 on both sides of the step. The two detail edits below raise the
    // light side only and leave the dark one at 100.
    EXPECT_EQ(aroundTheEdge(edited(step(8), "sharpen", 10)), (Levels{100, 70, 230, 200}));
    EXPECT_EQ(aroundTheEdge(edited(step(340), "blur", 6)), (Levels{115, 137, 163, 185}));
    EXPECT_EQ(aroundTheEdge(edited(step(300), "smart_sharpen", 100)), (Levels{100, 100, 237, 215}));
    EXPECT_EQ(aroundTheEdge(EnhanceDetail2(step(300), 100)), (Levels{100, 100, 233, 211}));
}

// The second amount may reuse the layers made for the first, and must still match a fresh call.
// The next photo has the same size but other contents, so layers may not be matched by size.
TEST(Edits, KeptLayersServeOnlyTheirOwnPhoto) {
    EditingCall edits;
    for (const unsigned seed : {1, 2}) {
        const Image source = speckled({240, 30}, Image::Kind::Opaque, seed);
        for (const char* id : {"fill_light", "beautify", "smart_sharpen"})
            for (const double amount : {70, 20})
                EXPECT_EQ(edits.doCall(source, {.id = id, .amount = amount}), edited(source, id, amount)) << id;
        // edits still holds the photo along with its layers, until disposeClass lets go of it.
        EXPECT_TRUE(source.isShared());
    }
    const Image last = speckled({9, 9});
    edits.doCall(last, {.id = "beautify"});
    edits.disposeClass();
    EXPECT_FALSE(last.isShared());
}

// A clockwise quarter turn stands the row up as 1, 2, 3, and the flip makes it 3, 2, 1. Flipping
// first would do nothing to a picture one pixel high.
TEST(Edits, RotateTurnsBeforeItFlips) {
    const Image turned = EditingCall().doCall(greys({1, 2, 3}), {.id = "rotate", .rotation = 1, .flipv = true});
    EXPECT_EQ(turned.size(), QSize(1, 3));
    EXPECT_EQ(levels(turned), (Levels{3, 2, 1}));
}

TEST(Vignettes, ActOnTheBordersAndSpareTheMiddle) {
    const Image grey = Image::opaque({1400, 900}, 0x808080);
    const Image shadowed = ZolvaniDropShadowFilter(grey);
    for (const Image& darkened : {Image(VignetteTexture(grey)), edited(grey, "vignette", 100), shadowed}) {
        EXPECT_NEAR(qRed(darkened.pixel(700, 450)), 128, 2);
        EXPECT_LT(qRed(darkened.pixel(0, 0)), 70);
    }
    // Both points lie 30 pixels from their edge, so the shadow is heavier on the left.
    EXPECT_LT(qRed(shadowed.pixel(30, 450)), qRed(shadowed.pixel(1369, 450)));

    // At 50 the border goes halfway from 128 to white, about 191. The fade still shows 120 pixels
    // in and has ended by 230.
    const Image faded = edited(grey, "matte", 50);
    EXPECT_NEAR(qRed(faded.pixel(0, 450)), 191, 2);
    EXPECT_GT(qRed(faded.pixel(120, 450)), 132);
    EXPECT_EQ(qRed(faded.pixel(230, 450)), 128);
}

} // namespace
