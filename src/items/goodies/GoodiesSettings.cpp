/*
 * Turns choices in the sticker options into calls on the item layer or into a new look for the
 * active sticker. The layer is asked for the active sticker at each call, so nothing about it is
 * stored here. A change of colour or opacity copies the look, alters one field and sets the whole,
 * which leaves the other fields as they were.
 */
#include "items/goodies/GoodiesSettings.h"

#include "items/layer/FreeItemLayer.h"

namespace {

// The values are positions in the list that rows() returns, and choose() compares against them, so
// both must keep the same order.
enum Row { ColorRow, ArrangeRow, FlipRow, CopyRow, DeleteRow };

} // namespace

GoodiesSettings::GoodiesSettings(FreeItemLayer& layer) : m_layer(layer) {
    // The opacity is that of whichever sticker is active, so it has to be read again on this
    // signal too, not only after changeOpacity().
    connect(layer.transformTool(), &QuzTransformManager::boundingmousedown, this, &GoodiesSettings::opacityChanged);
}

SettingsPanel GoodiesSettings::panel() {
    return {SettingsState::GoodieSettings, {"Items/goodies/GoodiesSettingsView", this}};
}

QList<ToolOptionEntry> GoodiesSettings::rows() {
    return {{.type = ToolOptionEntry::ColorCallout,
             .src = "objectColorIcon",
             .srcDown = "objectColorIconDown",
             .lang = "color"},
            {.type = ToolOptionEntry::Callout, .lang = "arrange", .calloutid = "GoodiesArrangeCallout"},
            {.type = ToolOptionEntry::Callout, .lang = "flip", .calloutid = "GoodiesFlipCallout"},
            {.type = ToolOptionEntry::GoodieSettings, .src = "objectCopyIcon", .lang = "copy"},
            {.type = ToolOptionEntry::GoodieSettings, .src = "objectTrashIcon", .lang = "delete"}};
}

double GoodiesSettings::opacity() const {
    const GoodieItem* item = m_layer.activeGoodie();
    return item ? item->look().opacity : 1;
}

void GoodiesSettings::choose(int row) {
    if (row == CopyRow) {
        m_layer.copyGoodie();
    } else if (row == DeleteRow && m_layer.activeGoodie()) {
        // The layer deletes whatever item is active, a text too, hence the check for a sticker
        // above.
        m_layer.deleteItem();
        emit deletionBegan();
    }
}

void GoodiesSettings::changeColor(QColor color, bool isBacktoOriginal) {
    if (GoodieItem* item = m_layer.activeGoodie()) {
        GoodieLook look = item->look();
        // rgb() fills the top byte with alpha, which the mask strips: opaque red 0xFFFF0000
        // becomes 0xFF0000. An empty colour stands for the sticker's original ones.
        look.color = isBacktoOriginal ? std::nullopt : std::optional(color.rgb() & RGB_MASK);
        item->setLook(look);
    }
}

void GoodiesSettings::changeOpacity(double percent) {
    if (GoodieItem* item = m_layer.activeGoodie()) {
        GoodieLook look = item->look();
        look.opacity = percent / 100;
        item->setLook(look);
        emit opacityChanged();
    }
}

void GoodiesSettings::arrangeProperty(const QString& id) {
    if (id == "send_forward")
        m_layer.transformToolForward();
    else if (id == "send_backward")
        m_layer.transformToolBackward();
    else if (id == "fliph")
        m_layer.transformToolflipHorizontal();
    else if (id == "flipv")
        m_layer.transformToolflipVertical();
}
