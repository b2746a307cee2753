#pragma once

#include "catalogues/CatalogueCategory.h"

/// One cell of a layout, in design units from the top left.
struct TemplateMatrixItem {
    double x, y, width, height;

    bool operator==(const TemplateMatrixItem&) const = default;
};

/// A layout's design space and its cells, back to front. Cells may overlap or overshoot by a few units.
struct TemplateMatrix {
    double width, height;
    std::vector<TemplateMatrixItem> items;
};

/// A collage layout.
struct TemplatePreset {
    QString name;
    QString layout;  ///< also the key of its thumbnail in LayoutsEmbed
    double gap = 16; ///< half the space between two cells
    double itemRoundness = 0;
    TemplateMatrix matrix;
};

/// The collage layouts, in one category for each number of photos from 1 to 9.
struct Templates {
    static Catalogue<TemplatePreset> getTemplates();
};
