#pragma once

#include "controls/drawing/TextureItem.h"
#include "items/layer/FreeItem.h"

/// Shows one item at the screen's real resolution, and dies with it. While the item moves or the canvas zooms, the
/// bitmap is only carried along; it is drawn again once they have come to rest.
class ItemSprite : public TextureItem {
    Q_OBJECT

public:
    ItemSprite(const FreeItem& item, double density, QQuickItem* parent);

    const FreeItem& item() const { return m_item; }
    /// Device pixels to one layer unit.
    void setDensity(double density);

protected:
    void updatePolish() override;

private:
    void followPlacement();
    void redraw(double mostPixels);
    void redrawAtRest();

    const FreeItem& m_item;
    double m_density;
    double m_mostPixels = 0;
    /// How the item lay when the bitmap was drawn, and where the bitmap went from its position.
    ItemPlacement m_drawn;
    QPointF m_offset;
    Delay m_rest;
};
