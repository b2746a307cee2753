#include "bench/Suite.h"
#include "imaging/blocks/ImageUtils.h"
#include "imaging/effects/CallEffects.h"
#include "imaging/frames/FramesAction.h"

namespace {

/// The full-size rows scale the sizes that the recipes give in pixels as the editor's apply does.
void measureEffects(const QString& family, const Image& (*photo)()) {
    for (const EffectEntry& row : effectCatalogue()) {
        measure(family + row.id, [=] { return CallEffects().doCall(photo(), row, {}, previewFit()); });
    }
}

/// A frame's preview as the frame tool draws it when the frame is chosen: from a copy of the photo that it reduces
/// first, into a display box of the preview's size.
Image framePreview(const FrameEntry& row) {
    const DisplayFit fit = previewFit();
    const double scale = FramesAction::previewScale(row, fit, previewSize);
    const Image copy = scale == fit.scale ? fullPhoto()
                                          : ImageUtils::matrixResizeImage(fullPhoto(), QSizeF(previewSize) * scale,
                                                                          {.ground = ImageUtils::onWhite});
    return FramesAction::shownOnceApplied(copy, scale, row, fit, previewSize);
}

const Suite effectsAndFrames([] {
    measureEffects("effect/", fullPhoto);
    measureEffects("preview/", previewPhoto);
    for (FrameEntry row : frameCatalogue()) {
        row.isBig = true;
        measure("frame/" + row.name, [row] { return FramesAction::drawnFor(fullPhoto(), row, previewFit()); });
        measure("preview/frame/" + row.name, [row] { return framePreview(row); });
    }
});

} // namespace
