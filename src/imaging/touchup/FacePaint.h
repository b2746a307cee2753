#pragma once

#include "raster/Layer.h"

/// The lipstick's tint: the source in shades of a colour, lit so that a face keeps its modelling.
Layer FacePaint(const Layer& source, QRgb colour);
