/*
 * Makes the canvas-sized layer that collagePicture draws the photos over.
 */
#include "collage/model/CollageBackground.h"

#include "assets/AssetRegistry.h"
#include "raster/Blend.h"
#include "raster/Fill.h"

Layer CollageBackground::drawGraphic(QSize canvas) const {
    // White, so that the spacing stays white wherever the alpha is dropped.
    if (transparent)
        return Image::transparent(canvas, 0x00FFFFFF);
    if (!backgroundImage)
        return solid(canvas, backgroundColor);

    const Picture picture = PatternsEmbed.at(backgroundImage->ptrn_item);
    // On a 1024 x 768 canvas the scale is 2, so a repeating 64 x 64 picture becomes tiles of 128 x
    // 128.
    const double scale = std::max(canvas.width(), canvas.height()) / PATTERN_SCALE_SIZE;
    const QSize tile = backgroundImage->repeatable ? picture.size() * scale : canvas;
    return tiled(flattened(picture.image(tile)), canvas);
}
