#pragma once

#include "raster/Image.h"

class AssetRegistry;
class QString;

/// The pixels of a built-in picture. The last few stay decoded, since a slider asks for the same one at every move.
/// Throws std::out_of_range for a key that the registry does not hold.
Image recentPicture(const AssetRegistry& registry, const QString& key);
