#pragma once

#include "raster/Colour.h"

class QString;

/// An effect texture stretched over a photo of that size; `isThumb` takes its small variant.
Layer stretchedTexture(const QString& key, QSize size, bool isThumb = false);

/// The deep shadow that the toy cameras and old prints have along their edges. The blur is in the source's pixels and
/// the distance in the display copy's, of which `scale` of the source's make one.
Layer darkenedEdges(const Layer& source, double blur, double scale, double distance = 4);

/// An opaque picture whose red, green and blue are the named channels of the source.
Layer remixed(const Layer& source, Channel red, Channel green, Channel blue);
