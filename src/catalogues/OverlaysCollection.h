#pragma once

#include "catalogues/CatalogueCategory.h"

/// A shape or a fill whose opaque parts are the windows through which the photo shows.
struct OverlayPreset {
    QString name;
    QString item_overlay; ///< key in OverlaysEmbed
    bool isfill = false;  ///< repeated over the whole photo, not fitted into it
    int defsize = 0;      ///< the size, in per cent, at which a fill starts

    /// The key in OverlaysEmbed of the picture on the row's tile.
    QString thumbnail() const { return isfill ? item_overlay + "_thmb" : item_overlay; }
};

/// The shapes and fills of the overlay tool.
struct OverlaysCollection {
    static Catalogue<OverlayPreset> getOverlays();
};
