#pragma once

#include "catalogues/CatalogueCategory.h"

/// A tile for the background of a collage. Its own size is the one it has on a collage 512 pixels across.
struct PatternPreset {
    QString ptrn_item; ///< key in PatternsEmbed
    bool repeatable = true;
};

/// The collage's background patterns.
struct Patterns {
    static Catalogue<PatternPreset> getBackgroundPatterns();
};
