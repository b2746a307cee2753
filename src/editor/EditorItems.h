#pragma once

#include "items/ItemTools.h"

class History;
class imageCanvas;

/// The editor's texts and stickers. Their units are pixels of the display copy, and new ones go to the middle of what
/// the canvas shows.
class EditorItems : public ItemCanvas {
public:
    EditorItems(const Services& services, ToolHost& host, const imageCanvas& canvas, const History& history);

    ItemTools& tools() { return m_tools; }

    QSizeF layerSize() const override;
    /// By the display copy's own scale, the same on both axes, since the copy shows the photo a hair short of its
    /// sides.
    QTransform scaleTo(QSizeF picture) const override;
    ItemPlacement placeText(QSizeF size) override;
    QPointF placeGoodie(QSizeF size) override;

private:
    QPointF centred(QSizeF size) const;

    const imageCanvas& m_canvas;
    const History& m_history;
    /// How far the next sticker goes right of and below the middle. Stickers take turns on either side.
    double m_beforePointPlus;
    ItemTools m_tools;
};
