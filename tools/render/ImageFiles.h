#pragma once

#include "raster/Image.h"

#include <QString>

/// The picture in a file, as it is stored. Throws when it cannot be read.
Image readImage(const QString& path);

/// Writes in the format of the path's suffix, making its folder if need be. Throws when that fails.
void writeImage(const Image& image, const QString& path);
