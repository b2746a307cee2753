#pragma once

#include "items/goodies/GoodiesTool.h"
#include "items/layer/FreeItemLayer.h"
#include "items/text/TextToolContainer.h"

/// A screen's item layer with the two tools that work on it. A press on an item reaches the tool of its kind when the
/// finger lifts; the screen hears of the press itself at once.
class ItemTools : public QObject {
    Q_OBJECT

public:
    ItemTools(const ItemScreen& screen, ItemCanvas& canvas);

    FreeItemLayer& layer() { return m_layer; }
    TextToolContainer& textToolContainer() { return m_textToolContainer; }
    GoodiesTool& goodiesTool() { return m_goodiesTool; }

    /// Paints the items into a picture of the whole canvas, as they go into a saved picture: a text that was never
    /// written stays out, as it does when the tool flattens the items into a photo.
    void paintInto(Image& picture) const;

signals:
    /// A finger has come down on an item or its handle, and holds it.
    void itemPressed();
    /// For a screen whose items outlive their tool: it opens the text tool. In the collage the handle counts too.
    void textPressed();
    /// The sticker's options are about to open.
    void goodiePressed();

private:
    void routePress();

    FreeItemLayer m_layer;
    TextToolContainer m_textToolContainer;
    GoodiesTool m_goodiesTool;
};
