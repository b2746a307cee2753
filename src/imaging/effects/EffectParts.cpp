/*
 * Builds parts that the effect families share: textures fitted to a photo, shadowed edges and
 * rearranged colour channels, none of which changes its source.
 */
#include "imaging/effects/EffectParts.h"

#include "assets/AssetRegistry.h"
#include "imaging/blocks/RecentPictures.h"
#include "imaging/blocks/Vignettes.h"
#include "raster/Blend.h"
#include "raster/Resample.h"

Layer stretchedTexture(const QString& key, QSize size, bool isThumb) {
    return flattened(stretched(recentPicture(EffectTextures, isThumb ? key + "Thumb" : key), size));
}

Layer darkenedEdges(const Layer& source, double blur, double scale, double distance) {
    return ZolvaniDropShadowFilter(
        source,
        {.blurX = blur, .blurY = blur, .strength = 1.5, .distance = distance * scale, .widest = widestBlur * scale});
}

Layer remixed(const Layer& source, Channel red, Channel green, Channel blue) {
    // A Channel's number is the shift that brings it to the low byte; qRgb masks off the rest.
    return mapPixels(source, Image::Kind::Opaque,
                     [=](QRgb pixel) { return qRgb(pixel >> int(red), pixel >> int(green), pixel >> int(blue)); });
}
