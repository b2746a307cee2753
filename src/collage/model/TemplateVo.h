#pragma once

#include "catalogues/Templates.h"

#include <QRectF>

/// A layout as the collage uses it: the catalogue's cells within the size cap, with the user's spacing and corners.
struct TemplateVo {
    static constexpr double maxTemplateSize = 1536;
    static constexpr double defaultGap = 16;

    /// A matrix with a side over the cap becomes the largest square.
    explicit TemplateVo(const TemplatePreset& preset);

    QSize size() const;
    /// Where a cell lies on the canvas. A gap that leaves no room for it makes it 0 x 0.
    QRectF cellRect(const TemplateMatrixItem& item) const;

    /// Half the band between two cells, and between a cell and the canvas's edge.
    double gap;
    /// From 0 to 1: the diameter of a cell's corners as a share of its shorter side.
    double itemRoundness;
    TemplateMatrix matrix;
};
