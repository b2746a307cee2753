#pragma once

#include "catalogues/CatalogueCategory.h"

/// A sticker.
struct GoodiePreset {
    QString name;
    QString item;           ///< key in ShapesEmbed
    double scaleFactor = 2; ///< of the picture's own size, for a new sticker on a screen 640 pixels wide
    bool isBlack = false;   ///< a silhouette: a chosen colour paints it solid, where it only tints the others

    bool operator==(const GoodiePreset&) const = default;
};

/// The stickers of the editor and the collage.
struct GoodiesCollection {
    static Catalogue<GoodiePreset> getGoodies();
};
