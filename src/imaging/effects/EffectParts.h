#pragma once

#include "raster/Colour.h"

class QString;

/// An effect texture stretched over a photo of that size; `isThumb` takes its small variant.
Layer stretchedTexture(const QString& key, QSize size, bool isThumb = false);

/// The deep shadow that the toy cameras and old prints have along their edges.
Layer darkenedEdges(const Layer& source, double blur, int distance = 4);

/// An opaque picture whose red, green and blue are the named channels of the source.
Layer remixed(const Layer& source, Channel red, Channel green, Channel blue);
