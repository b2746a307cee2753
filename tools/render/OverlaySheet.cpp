/*
 * Adds a sheet that shows the overlay presets, category by category, on one resized copy of the
 * photo.
 */
#include "assets/AssetRegistry.h"
#include "catalogues/OverlaysCollection.h"
#include "imaging/blocks/ImageUtils.h"
#include "imaging/overlay/MaskFromShape.h"
#include "render/ContactSheet.h"

namespace {

void fillSheet(ContactSheet& sheet, const Image& photo) {
    // Resized once, before the loops, so that the presets share it.
    const Image preview = ImageUtils::matrixResizeImage(photo, {620, 620});
    for (const auto& category : OverlaysCollection::getOverlays())
        for (const OverlayPreset& row : category.presets) {
            const OverlayParams params{.amount = 75, .size = row.isfill ? row.defsize : 90.0};
            sheet.add(row.name,
                      MaskFromShape(preview, OverlaysEmbed.at(row.item_overlay), params, {.isFill = row.isfill}));
        }
}

// The smaller cells put 8 x 4 = 32 overlays on a page, against 20 by default.
const PhotoSheet overlays("overlays", fillSheet, {.cellSide = 220, .columns = 8, .rows = 4});

} // namespace
