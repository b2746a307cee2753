#pragma once

#include "raster/Image.h"

#include <functional>

class QPainter;

/// Draws shapes or glyphs on an image, with an antialiasing painter.
void paintOn(Image& target, const std::function<void(QPainter&)>& paint);

/// The same on a new transparent image.
Image painted(QSize size, const std::function<void(QPainter&)>& paint);
