/*
 * Leads from the strip of categories to the grid of one category, and from a pressed sticker to
 * its options, by opening panels in the host. `m_category` is the state that links them: it fills
 * the grid, and decides whether the way back from the options leads there. In the editor a
 * deletion leaves the options at once, while the collage leaves them when the sticker is gone.
 */
#include "items/goodies/GoodiesTool.h"

#include "items/layer/FreeItemLayer.h"

#include <QScopedValueRollback>

GoodiesTool::GoodiesTool(const ItemScreen& screen, FreeItemLayer& layer)
    : ItemTool(screen, layer, "Goodies"), m_goodieSettingsPanel(layer) {
    connect(&layer, &FreeItemLayer::goodieDeleted, this, &GoodiesTool::onGoodieDeleted);
    // The editor does not wait for the sticker to fade.
    if (!screen.isCollage())
        connect(&m_goodieSettingsPanel, &GoodiesSettings::deletionBegan, this, &GoodiesTool::leaveOptions);
}

bool GoodiesTool::backFromPanel(SettingsState state) {
    if (state == SettingsState::GoodieSettings && m_category) {
        openGrid();
        return true;
    }
    // The collage keeps its category, so a later way back from the options still leads to the grid
    // there.
    if (!screen().isCollage())
        m_category = nullptr;
    return false;
}

void GoodiesTool::listClearIndex() {
    m_category = nullptr;
    ItemTool::listClearIndex();
}

QList<ThumbLabelEntry> GoodiesTool::rows() const {
    QList<ThumbLabelEntry> rows;
    for (const auto& category : m_categories)
        rows.append({.src = category.src, .lang = category.id});
    return rows;
}

QStringList GoodiesTool::tiles() const {
    QStringList tiles;
    if (m_category) {
        for (const GoodiePreset& preset : m_category->presets)
            tiles << "stickers/" + preset.item;
    }
    return tiles;
}

void GoodiesTool::chooseCategory(int row) {
    // The pointer stays valid because the catalogue is const and lives as long as the tool.
    m_category = &m_categories.at(row);
    emit categoryChosen();
    openGrid();
}

void GoodiesTool::chooseGoodie(int tile) {
    if (!m_category)
        return;
    layer().insertGoodies(m_category->presets.at(tile));
    screen().host.beginChange(ActionType::Goodies, m_category->name);
}

void GoodiesTool::getGoodieParams() {
    // Each press on a sticker ends up here, so options that are already open are left alone.
    if (screen().host.settingsState() != SettingsState::GoodieSettings)
        screen().host.openSettingsContainer(m_goodieSettingsPanel.panel());
}

void GoodiesTool::openGrid() {
    screen().host.openSettingsContainer({SettingsState::Goodies, {"Items/goodies/GoodiesItemList", this}});
}

void GoodiesTool::leaveOptions() {
    // The options may have been left already, and a step back would then leave some other panel.
    if (screen().host.settingsState() == SettingsState::GoodieSettings)
        screen().host.stepBack();
}

// The layer signals after it has removed the sticker, so the count no longer includes it. Stickers
// that are still fading do count, so the last one to go drops the change.
void GoodiesTool::onGoodieDeleted() {
    if (screen().isCollage()) {
        leaveOptions();
    } else if (layer().goodieItemscount() == 0) {
        // The category's grid stays open.
        const QScopedValueRollback keep(m_category);
        screen().host.dropChange();
    }
}
