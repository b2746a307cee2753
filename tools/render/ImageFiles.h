#pragma once

#include "raster/Image.h"

#include <QString>

/// A photo in a file, as the app takes it in: told by content, turned upright by its EXIF orientation, at its own size.
/// Throws when it cannot be used.
Image readPhoto(const QString& path);

/// Writes in the format of the path's suffix, making its folder if need be. Throws when that fails.
void writeImage(const Image& image, const QString& path);
