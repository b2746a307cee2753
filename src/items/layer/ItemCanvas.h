#pragma once

#include "items/layer/FreeItem.h"

#include <QTransform>

/// What an item layer asks of the canvas that it lies on. Everything is in layer units.
class ItemCanvas {
public:
    virtual ~ItemCanvas() = default;

    /// The size of the picture under the items.
    virtual QSizeF layerSize() const = 0;
    /// How layer units map to the pixels of a picture of this size: the one under the items, or the full-size one that
    /// it shows.
    virtual QTransform scaleTo(QSizeF picture) const = 0;
    /// Where a new text of this size goes, and at which scale.
    virtual ItemPlacement placeText(QSizeF size) = 0;
    /// Where the top-left corner of a new sticker goes, which has this size at its scale. Asked for a copy too.
    virtual QPointF placeGoodie(QSizeF size) = 0;
};
