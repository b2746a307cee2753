/*
 * Checks where a layout puts its cells, which cell a point hits, and what happens to the photos
 * when they are dropped, the layout is replaced or their pixels are disposed of. Photos go in
 * under short paths, so that pathsIn can spell out the order of the cells, with "-" for an empty
 * one. A photo's id is taken while its cell is known and goes on finding it after it has moved.
 */
#include "collage/Layouts.h"

namespace {

// Fills the empty cells in the order of the paths and returns the same layout, so that a call can
// be chained to it.
Template& filled(Template& layout, const QStringList& paths) {
    for (const QString& path : paths)
        addPhoto(layout, quarters({40, 30}), path);
    return layout;
}

// The cell must hold a photo, since an empty one has a null photo.
PhotoId photoIn(const Template& layout, int cell) {
    return layout.cells().at(cell).photo()->id;
}

TEST(Template, KeepsABandOfTwiceTheGapAroundEveryCell) {
    Template layout(layoutFor(4));
    // Across the canvas that is 32 + 720 + 32 + 720 + 32 = 1536. Where two cells meet at 768, each
    // gives up 16, half of the band.
    EXPECT_EQ(layout.cells().front().rect(), QRectF(32, 32, 720, 720));
    EXPECT_EQ(layout.cells().back().rect(), QRectF(784, 784, 720, 720));
    layout.changeGap(0);
    EXPECT_EQ(layout.cells().back().rect(), QRectF(768, 768, 768, 768));

    layout.createTemplate(Templates::getTemplates().front().presets.at(1));
    EXPECT_EQ(layout.properties().size(), QSize(1536, 1152));
    EXPECT_EQ(layout.cells().front().rect(), QRectF(32, 32, 1472, 1088));
}

TEST(Template, ScalesAnOversizedLayoutDownToTheCap) {
    const Template layout({.gap = 0, .matrix = {2400, 2400, {{800, 1600, 1600, 800}}}});
    // 2400 is brought down to 1536, a factor of 0.64, and the cell goes with it: 800 becomes 512
    // and 1600 becomes 1024.
    EXPECT_EQ(layout.properties().size(), QSize(1536, 1536));
    EXPECT_EQ(layout.cells().front().rect(), QRectF(512, 1024, 1024, 512));
}

TEST(Template, ACellWithoutRoomHasNoSizeAndRecovers) {
    // Twice the gap is 120, more than the 100 that the cell is wide. Its size becomes zero on both
    // axes instead of negative.
    Template layout({.gap = 60, .matrix = {1536, 1536, {{0, 0, 100, 1536}}}});
    addPhoto(layout, quarters({40, 30}));
    EXPECT_EQ(layout.cells().front().rect().size(), QSizeF(0, 0));
    layout.changeGap(0);
    // To cover 100 x 1536 the 40 x 30 photo is scaled by its height, 1536 / 30 = 51.2, which makes
    // it 2048 wide.
    EXPECT_EQ(layout.cells().front().photoRect().size(), QSizeF(2048, 1536));
}

// A drop on its own cell or between cells changes nothing, not even the selection.
TEST(Template, ADropSwapsOrMovesAndEndsTheSelection) {
    Template layout(layoutFor(4));
    const PhotoId a = photoIn(filled(layout, {"a", "b"}), 0);
    layout.change(a, &TemplateChild::rotater);
    const auto centreOf = [&](int cell) { return layout.cells().at(cell).rect().center(); };

    layout.select(a);
    // The second point lies in the band between the upper cells, which runs from 752 to 784.
    for (const QPointF nowhere : {centreOf(0), QPointF(768, 400)}) {
        EXPECT_FALSE(layout.dropItem(a, nowhere));
        EXPECT_EQ(layout.selectedPhoto(), a);
    }
    EXPECT_EQ(pathsIn(layout), "a b - -");
    EXPECT_TRUE(layout.dropItem(a, centreOf(1)));
    EXPECT_EQ(pathsIn(layout), "b a - -");
    EXPECT_EQ(layout.selectedItem(), nullptr);
    EXPECT_TRUE(layout.dropItem(a, centreOf(3)));
    EXPECT_EQ(pathsIn(layout), "b - - a");
    // The turn belongs to the photo and went along through the swap and the move.
    EXPECT_EQ(layout.cellOf(a)->photo()->quarterTurns, 1);
}

TEST(Template, WhereCellsOverlapTheLaterOneIsHit) {
    // The cells share the strip from 768 to 776, and the point at 772 lies in it.
    const Template layout({.gap = 0, .matrix = {1536, 1536, {{0, 0, 776, 1536}, {768, 0, 768, 1536}}}});
    EXPECT_EQ(layout.cellAt({772, 100}), &layout.cells().back());
}

TEST(Template, ANewLayoutClosesThePhotosUpAndDropsTheExtraOnes) {
    Template layout(layoutFor(4));
    // The object of a call is evaluated before its arguments since C++17, so the cells are filled
    // by the time photoIn looks for the first photo.
    filled(layout, {"a", "b", "c", "d"}).change(photoIn(layout, 0), &TemplateChild::removeBitmap);
    // Photos whose pixels are gone still count as filling their cells and move with the others.
    layout.backupAndDisposeBitmap(true);
    layout.createTemplate(layoutFor(5));
    EXPECT_EQ(pathsIn(layout), "b c d - -");
    layout.createTemplate(layoutFor(2));
    EXPECT_EQ(pathsIn(layout), "b c");
}

TEST(Template, ABackupSparesTheSelectedPhotoAndAnyWithoutAFile) {
    Template layout(layoutFor(3));
    filled(layout, {"a", "b", ""}).select(photoIn(layout, 0));
    const auto hasPixels = [&](int cell) { return !layout.cells().at(cell).photo()->pixels.isNull(); };

    layout.backupAndDisposeBitmap(false);
    EXPECT_TRUE(hasPixels(0));
    EXPECT_FALSE(hasPixels(1));
    // With true the selected photo gives up its pixels as well.
    layout.backupAndDisposeBitmap(true);
    EXPECT_FALSE(hasPixels(0));
    EXPECT_TRUE(hasPixels(2));
}

} // namespace
