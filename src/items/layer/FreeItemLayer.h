#pragma once

#include "controls/HostedView.h"
#include "items/layer/GoodieItem.h"
#include "items/layer/ItemCanvas.h"
#include "items/layer/QuzTransformManager.h"
#include "items/layer/TextTool.h"

#include <set>

/// The texts and stickers over one canvas, bottom first, with the handles of the active one.
/// An operation on the active item does nothing without one.
class FreeItemLayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QuzTransformManager* transformTool READ transformTool CONSTANT)
    Q_PROPERTY(double zoom READ zoom NOTIFY zoomChanged)
    /// How many items lie beneath the handles.
    Q_PROPERTY(int handlesLevel MEMBER m_handlesLevel NOTIFY orderChanged)

public:
    FreeItemLayer(ItemCanvas& canvas, double iconWidthFactor);

    /// Shows the items and takes the presses on them, also outside its own area. Its units are the layer's.
    HostedView view() { return {"Items/layer/FreeItemLayerView", this}; }
    /// Screen pixels to one layer unit. The canvas keeps it up to date.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    /// The factor by which a new item grows, so as not to look small on a canvas that is shown reduced.
    double enlargement() const { return 1 / std::min(1.0, m_zoom); }

    const std::vector<std::unique_ptr<FreeItem>>& freeItemsArray() const { return m_items; }
    int getFreeChildIndex(const FreeItem& item) const;
    /// Both count an item until it has faded out.
    int textItemscount() const;
    int goodieItemscount() const;

    QuzTransformManager* transformTool() { return &m_transformTool; }
    TextTool* activeText() const { return qobject_cast<TextTool*>(m_transformTool.dispObj()); }
    GoodieItem* activeGoodie() const { return qobject_cast<GoodieItem*>(m_transformTool.dispObj()); }

    /// The new text becomes the active item.
    TextTool& insertText(const QString& text, const FontVo& style);
    void changeTextProperties(const QString& text, const FontVo& style);
    /// The new sticker fades in, and does not become the active item.
    GoodieItem& insertGoodies(const GoodiePreset& preset);
    /// Adds an unflipped twin of the active sticker, a little beside it.
    void copyGoodie();

    /// Past the nearest item that overlaps the active one, or else all the way.
    void transformToolForward();
    void transformToolBackward();
    void transformToolflipHorizontal() { flip(Qt::Horizontal); }
    void transformToolflipVertical() { flip(Qt::Vertical); }

    /// The active item stops being active at once, and is removed when it has faded out.
    void deleteItem();
    /// Removes every item at once, and announces no deletion.
    void clearFreeItem();

    /// Whether a press at this point lands on an item or the handle.
    bool takesPressAt(QPointF point) const;
    /// Activates what lies there and begins to drag it; the `transformTool` carries the drag on.
    void press(QPointF point);

    /// Says which items show only on the screen, and stay out of a picture as those do that are being deleted.
    using ItemFilter = std::function<bool(const FreeItem&)>;
    void leaveOutOfPictures(ItemFilter leavesOut) { m_leavesOut = std::move(leavesOut); }
    /// Whether `paintInto` has anything to paint.
    bool hasItems() const;
    /// Paints the items, without handles, into a picture of the whole canvas, sharply at whatever size it has.
    void paintInto(Image& picture) const;

signals:
    void zoomChanged();
    void itemAdded(FreeItem* item);
    void orderChanged();
    /// The item has faded out and is gone. After a text, the topmost one that is left is active.
    void textDeleted();
    void goodieDeleted();
    /// What a picture of the layer shows has changed: an item has come, gone, moved, changed its look or its place in
    /// the order. Activating an item, its handles and a clearing change nothing that is worth keeping, and neither
    /// does a change to an item that stays out of the picture, before and after.
    void edited();

private:
    struct Hit {
        FreeItem* item = nullptr;
        bool isHandle = false;
    };

    bool isPainted(const FreeItem& item) const;
    /// Announces an edit when the item is in the picture, or was until now.
    void noteChange(const FreeItem& item);
    void add(std::unique_ptr<FreeItem> item);
    void remove(const FreeItem& item);
    void activate(FreeItem& item);
    void autoFocusLastText();
    void shift(int direction);
    void flip(Qt::Orientation orientation);
    Hit hitAt(QPointF point) const;
    int count() const { return static_cast<int>(m_items.size()); }

    ItemCanvas& m_canvas;
    double m_iconWidthFactor;
    double m_zoom = 1;
    std::vector<std::unique_ptr<FreeItem>> m_items;
    QuzTransformManager m_transformTool;
    int m_handlesLevel = 0;
    ItemFilter m_leavesOut;
    /// The items that were painted after their last change.
    std::set<const FreeItem*> m_painted;
};
