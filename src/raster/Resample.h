#pragma once

#include "raster/Layer.h"

#include <QRectF>

class QTransform;

/// The source scaled to a size: bilinear where it grows, area-averaged where it shrinks.
Layer stretched(const Layer& source, QSize size);

/// The same for a part of the source. Edge pixels continue where the part reaches past it.
Layer stretched(const Layer& source, QSize size, const QRectF& part);

/// A transparent canvas with the source placed on it by an affine transform, smoothly and with antialiased edges.
Layer placed(const Image& source, const QTransform& placement, QSize canvas);
