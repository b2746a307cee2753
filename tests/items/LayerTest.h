#pragma once

#include "items/layer/FreeItemLayer.h"
#include "support/Pixels.h"

/// An item layer on a canvas of 600 x 400 units, which puts every new item at its top-left corner.
class LayerTest : public testing::Test, private ItemCanvas {
protected:
    LayerTest() { Clock::hold(); }

    static GoodiePreset silhouette() { return {.item = "mon1", .scaleFactor = 1, .isBlack = true}; }
    static GoodiePreset colourful() { return {.item = "animals_1", .scaleFactor = 1}; }

    /// Adds a sticker that is 100 units wide.
    GoodieItem& stickerAt(QPointF position, const GoodiePreset& preset = silhouette()) {
        GoodieItem& item = layer.insertGoodies(preset);
        item.setPlacement({.position = position, .scale = 100 / item.size().width()});
        return item;
    }

    void drag(QPointF from, QPointF to) {
        layer.press(from);
        handles.dragTo(to);
        handles.release();
    }

    void tap(QPointF point) { drag(point, point); }

    /// The items on a grey picture with this many pixels to the unit.
    Image flattened(int density = 1) const {
        Image picture = flat(layerSize().toSize() * density, 0x808080);
        layer.paintInto(picture);
        return picture;
    }

    FreeItemLayer layer{*this, 1};
    QuzTransformManager& handles = *layer.transformTool();

private:
    QSizeF layerSize() const override { return {600, 400}; }
    QTransform scaleTo(QSizeF picture) const override {
        return QTransform::fromScale(picture.width() / layerSize().width(), picture.height() / layerSize().height());
    }
    ItemPlacement placeText(QSizeF) override { return {}; }
    QPointF placeGoodie(QSizeF) override { return {}; }
};
