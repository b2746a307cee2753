/*
 * Lists the layouts of the chosen category and passes a tapped one on as an offer. The mark on the
 * tile in use moves when showInUse confirms the layout, not when it is tapped.
 */
#include "collage/tools/TemplatesTool.h"

QStringList TemplatesTool::tiles() const {
    QStringList tiles;
    for (const TemplatePreset& preset : m_categories.at(m_category).presets)
        tiles << "layouts/" + preset.layout;
    return tiles;
}

void TemplatesTool::chooseTile(int tile) {
    emit chosen(m_categories.at(m_category).presets.at(tile));
    emit chosenTileChanged();
}

int TemplatesTool::chosenTile() const {
    const std::vector<TemplatePreset>& presets = m_categories.at(m_category).presets;
    // Only the chosen category is searched, so a layout in use from another one gives -1.
    const auto inUse = std::ranges::find(presets, m_inUse, &TemplatePreset::layout);
    return inUse == presets.end() ? -1 : static_cast<int>(inUse - presets.begin());
}

void TemplatesTool::showInUse(const TemplatePreset& layout) {
    m_inUse = layout.layout;
    emit chosenTileChanged();
}

void TemplatesTool::chooseCategory(int row) {
    m_category = row;
    m_host.openSettingsContainer({SettingsState::Templates, tileList()});
}
