#include "collage/tools/TemplatesTool.h"

QStringList TemplatesTool::tiles() const {
    QStringList tiles;
    for (const TemplatePreset& preset : m_categories.at(m_category).presets)
        tiles << "layouts/" + preset.layout;
    return tiles;
}

void TemplatesTool::chooseCategory(int row) {
    m_category = row;
    m_host.openSettingsContainer({SettingsState::Templates, tileList()});
}
