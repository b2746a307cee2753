#pragma once

#include "raster/Layer.h"

/// Blur, contrast and channel mix as the recipes ask for them.
namespace StaticImageOperations {

/// A fraction of a pass is dropped.
Image BlurChange(const Layer& source, double passes = 3, double x = 30, double y = 30);

/// Stretches the channels around 127, then scales alpha.
Layer ContrastChange(const Layer& source, double factor = 1.75, double alpha = 1);

/// A weighted grey.
Layer ChannelMixer(const Layer& source, double red = 0.4, double green = 0.4, double blue = 0.2);

} // namespace StaticImageOperations
