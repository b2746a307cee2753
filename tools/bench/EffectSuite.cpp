#include "bench/Suite.h"
#include "imaging/effects/CallEffects.h"
#include "imaging/frames/FramesAction.h"

namespace {

/// The full-size rows scale the sizes that the recipes give in pixels as the editor's apply does.
void measureEffects(const QString& family, const Image& (*photo)()) {
    for (const EffectEntry& row : effectCatalogue()) {
        measure(family + row.id, [=] { return CallEffects().doCall(photo(), row, {}, previewFit()); });
    }
}

const Suite effectsAndFrames([] {
    measureEffects("effect/", fullPhoto);
    measureEffects("preview/", previewPhoto);
    for (FrameEntry row : frameCatalogue()) {
        row.isBig = true;
        measure("frame/" + row.name, [row] { return FramesAction::drawnFor(fullPhoto(), row, previewFit()); });
    }
});

} // namespace
