#pragma once

#include "raster/Blend.h"

#include <QString>
#include <optional>

/// A row of the effect catalogue.
struct EffectEntry {
    /// What the dispatcher, the thumbnails and the stored favourites know the effect by.
    QString id;
    /// Shown as it is in every language.
    QString name;
    /// The strength, of 0..100, at which the effect starts.
    int defAmount = 100;
    /// How the Viewfinder and Summer effects lay on their texture.
    Blend blendMode = Blend::Normal;
    double opacity = 1;
    bool liveDragging = true;

    /// These two belong to the effect list: the row's thumbnail, null until it is made, and its favourite mark.
    Image bmp;
    bool isFavorite = false;
};
