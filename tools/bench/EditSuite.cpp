#include "bench/Suite.h"
#include "imaging/blocks/ImageUtils.h"
#include "imaging/edits/EditingCall.h"

namespace {

void measureEdit(const QString& name, const EditEntry& row) {
    // A new dispatcher each time: an apply has nothing cached. Its pixel sizes are scaled as the editor's apply does.
    measure(name, [row] { return EditingCall().doCall(fullPhoto(), row, previewFit().scale); });
}

const Suite edits([] {
    measure("fit",
            [] { return ImageUtils::matrixResizeImage(fullPhoto(), previewSize, {.ground = ImageUtils::onWhite}); });
    for (EditEntry row : editCatalogue()) {
        if (row.id == "crop" || row.id == "straighten")
            continue;
        // A start value that changes nothing would measure nothing.
        row.rotation = 1;
        if (row.amount == 0)
            row.amount = row.max / 2;
        measureEdit("edit/" + row.id, row);
        if (row.id == "blur") {
            row.amount = row.max;
            measureEdit("edit/blur_widest", row);
        }
    }
});

} // namespace
