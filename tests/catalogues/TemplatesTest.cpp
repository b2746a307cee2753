/*
 * Checks the collage layouts as geometry and as a list. Categories go by number of photos, the
 * cells of each layout must tile its matrix, and each layout needs a thumbnail under its own name.
 * Small gaps from rounded cell sizes are tolerated, but the number of layouts that tile exactly is
 * pinned.
 */
#include "catalogues/Templates.h"

#include "CatalogueChecks.h"
#include "support/ArtChecks.h"

#include <QRegion>

using testing::ElementsAre;
using Cell = TemplateMatrixItem;

namespace {

TEST(Templates, ListsLayoutsByTheirNumberOfPhotos) {
    const auto catalogue = Templates::getTemplates();
    ASSERT_EQ(outlineOf(catalogue), "onephoto 3, twophotos 6, threephotos 12, fourphotos 17, fivephotos 18, "
                                    "sixphotos 16, sevenphotos 11, eightphotos 12, ninephotos 12");
    for (size_t index = 0; index < catalogue.size(); ++index)
        for (const TemplatePreset& row : catalogue[index].presets)
            EXPECT_EQ(row.matrix.items.size(), index + 1) << qPrintable(row.layout);

    const TemplatePreset& first = catalogue[3].presets[0];
    EXPECT_EQ(first.layout, "template19");
    EXPECT_THAT(first.matrix.items, ElementsAre(Cell{0, 0, 768, 768}, Cell{768, 0, 768, 768}, Cell{0, 768, 768, 768},
                                                Cell{768, 768, 768, 768}));
    EXPECT_EQ(catalogue[6].presets[1].layout, "template61");
}

TEST(Templates, CellsFillTheirMatrixToWithinAFewUnits) {
    int exact = 0;
    for (const TemplatePreset& row : rowsOf(Templates::getTemplates())) {
        const QRect matrix(0, 0, row.matrix.width, row.matrix.height);
        QRegion covered;
        QRegion nearlyCovered;
        double area = 0;
        for (const Cell& cell : row.matrix.items) {
            const QRect rect(cell.x, cell.y, cell.width, cell.height);
            covered += rect;
            // Growing each cell by 2 closes a gap of up to 4 units between neighbours, or 2 at the
            // border.
            nearlyCovered += rect.adjusted(-2, -2, 2, 2);
            area += cell.width * cell.height;
        }
        EXPECT_TRUE((QRegion(matrix) - nearlyCovered).isEmpty()) << qPrintable(row.layout);
        // A region counts overlapping cells once, so only the summed area shows an overlap.
        EXPECT_NEAR(area / (matrix.width() * matrix.height()), 1, 0.02) << qPrintable(row.layout);
        exact += covered == matrix && area == matrix.width() * matrix.height();
    }
    // The outline adds up to 107 layouts, so 47 pass by the tolerance alone. Changing a cell can
    // shift this count.
    EXPECT_EQ(exact, 60) << "the others are not snapped";
}

TEST(Templates, EveryLayoutHasItsThumbnail) {
    QStringList keys;
    for (const TemplatePreset& row : rowsOf(Templates::getTemplates()))
        keys << row.layout;
    EXPECT_THAT(LayoutsEmbed.keys(), testing::UnorderedElementsAreArray(keys));
    // One repeat is expected, so a blank thumbnail or another repeat fails.
    EXPECT_THAT(blankOrRepeated(LayoutsEmbed), ElementsAre("template73")) << "it has the cells of template61";
}

} // namespace
