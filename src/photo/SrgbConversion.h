#pragma once

#include "photo/EmbeddedProfile.h"
#include "raster/Image.h"

/// The photo in sRGB, converted from the profile that its file carries, with perceptual intent, by Little CMS. A
/// profile that cannot be read, or that is not an RGB profile for colour pixels or a grey one for grey pixels, leaves
/// the photo as it is, as does one that describes sRGB itself. Never throws for a profile.
Image inSrgb(Image photo, const EmbeddedProfile& profile);
