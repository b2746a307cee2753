#pragma once

#include "raster/Layer.h"

// One solid colour laid over the photo, or over its grey, in overlay.

constexpr QRgb sepiaBrown = 0xAC7933;

Layer Sepia(const Layer& photo, QRgb colour = sepiaBrown);
Layer WarmingFilter(const Layer& photo);
/// Preset 1 is a deep blue; any other is a sky blue.
Layer CoolingFilter(const Layer& photo, int preset);
Layer VioletFilter(const Layer& photo);
Layer BWWarmer(const Layer& photo);
