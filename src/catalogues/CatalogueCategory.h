#pragma once

#include <QString>
#include <vector>

enum class CatalogueType { Goodies, Overlays, Layouts, Patterns };

/// One category of a catalogue, with its rows in display order.
template <typename Preset>
struct CatalogueCategory {
    CatalogueType tp;
    QString name; ///< in English; empty for overlays
    QString id;   ///< key of the label in the text bundle
    QString src;  ///< key of the icon in IconsResource
    std::vector<Preset> presets;
};

template <typename Preset>
using Catalogue = std::vector<CatalogueCategory<Preset>>;
