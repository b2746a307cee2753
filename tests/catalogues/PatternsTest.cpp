/*
 * Holds the background patterns to their embedded tiles: the order of the catalogue, one picture
 * for each row, and tiles that can be laid side by side with no gaps or seams.
 */
#include "catalogues/Patterns.h"

#include "CatalogueChecks.h"
#include "support/ArtChecks.h"

namespace {

TEST(Patterns, ListsItsCategoriesAndTilesInOrder) {
    const auto catalogue = Patterns::getBackgroundPatterns();
    ASSERT_EQ(outlineOf(catalogue),
              "retro 9, polka_dots 16, mosaic 12, floral 9, fabric 18, geometrica 9, heart 9, wavy 9");
    EXPECT_EQ(catalogue[2].presets[4].ptrn_item, "mosaic9");
    EXPECT_EQ(catalogue[4].presets[3].ptrn_item, "fabric5");
}

TEST(Patterns, EveryRowHasATileOfItsOwn) {
    QStringList keys;
    for (const PatternPreset& row : rowsOf(Patterns::getBackgroundPatterns()))
        keys << row.ptrn_item;
    // Duplicates count here, so two rows that name the same tile fail even though the tile exists.
    EXPECT_THAT(PatternsEmbed.keys(), testing::UnorderedElementsAreArray(keys));
    EXPECT_THAT(blankOrRepeated(PatternsEmbed), testing::IsEmpty());
}

TEST(Patterns, TilesAreOpaqueAndRepeatWithoutASeam) {
    for (const QString& key : PatternsEmbed.keys()) {
        const Picture picture = PatternsEmbed.at(key);
        const QImage tile = picture.rendered(picture.size() * 3);
        EXPECT_TRUE(repeatsWithoutASeam(tile)) << qPrintable(key);
        // Format_RGB32 drops alpha, so converting back yields full opacity. The two images are
        // equal only if no pixel was translucent to begin with.
        EXPECT_TRUE(tile == tile.convertedTo(QImage::Format_RGB32).convertedTo(tile.format())) << qPrintable(key);
    }
}

} // namespace
