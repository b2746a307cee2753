#pragma once

#include "imaging/blocks/DisplayFit.h"
#include "imaging/effects/EffectEntry.h"

#include <QStringList>
#include <vector>

/// Says that the source is a thumbnail, which gets the small textures and has its pop-art grids fitted to the box.
struct ThumbRequest {
    bool isThumb = false;
    double thumbW = 0;
    double thumbH = 0;
};

/// The 76 rows in display order.
std::vector<EffectEntry> effectCatalogue();

/// Every id that has a recipe, including those that the catalogue does not offer.
QStringList effectIds();

/// The effect catalogue, and the dispatcher that computes an effect at full strength.
class CallEffects {
public:
    std::vector<EffectEntry> effectArr = effectCatalogue();
    /// The result of the last call; null when its id has no recipe or it failed.
    Image effectedImage;

    /// Computes the entry's effect into `effectedImage`. It has the source's size, except that the grids of "popArt1"
    /// and "popArt2" are as large as the photo's grid at the source's scale: on the photo itself a pixel larger on an
    /// odd side. Throws std::bad_alloc when memory runs out. The source is the photo or the display copy of `fit`:
    /// the recipes' sizes in pixels are sizes on the display copy, and a pop art grid lays its quarters where the
    /// photo's grid has them. A thumbnail, or a photo with no display copy, takes the default fit.
    const Image& doCall(const Image& source, const EffectEntry& entry, const ThumbRequest& thumb = {},
                        const DisplayFit& fit = {});
};
