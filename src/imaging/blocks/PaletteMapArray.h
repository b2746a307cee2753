#pragma once

#include "imaging/blocks/PaletteMaps.h"

/// The named tone curves of the effects.
namespace PaletteMapArray {

extern const CurvePreset contrast, contrastMed, contrastHigh, darkerMap, crossProcess1, crossProcess2, purpleColor,
    greenCurvesLess, BWCooler, retroCol1, retroCol2, retroCol4, NewBW2;

/// The source through a preset's curves.
Layer setPaletteMapToSource(const Layer& source, const CurvePreset& preset);

} // namespace PaletteMapArray
