/*
 * Shows the pattern categories, their tiles and the colours in the host's settings container, and
 * applies a choice to the grid. The grid holds the background itself, and its change signal makes
 * the colour properties be read again. The open tab is not stored but follows from the host's
 * settings state.
 */
#include "collage/tools/BackgroundTool.h"

#include "collage/canvas/PhotoGrid.h"

BackgroundTool::BackgroundTool(ToolHost& host, PhotoGrid& grid, QList<ColorListEntry>& defaultColors)
    : m_host(host), m_grid(grid), m_defaultColors(defaultColors) {
    connect(&grid, &PhotoGrid::backgroundChanged, this, &BackgroundTool::colorsChanged);
}

bool BackgroundTool::backFromPanel(SettingsState state) {
    if (state != SettingsState::Textures)
        return false;
    chooseTab(PatternsTab);
    return true;
}

void BackgroundTool::chooseTab(int tab) {
    if (tab == ColorsTab)
        open(SettingsState::Color, {"Collage/tools/BackgroundColorView", this});
    else
        open(SettingsState::TextureCat, categoryList());
}

QStringList BackgroundTool::tiles() const {
    QStringList tiles;
    for (const PatternPreset& preset : m_categories.at(m_category).presets)
        tiles << "patterns/" + preset.ptrn_item;
    return tiles;
}

void BackgroundTool::chooseCategory(int row) {
    // Set before the tiles open, because their view reads the category's pictures just once.
    m_category = row;
    open(SettingsState::Textures, tileList());
}

void BackgroundTool::chooseTile(int tile) {
    m_grid.changeColor({.backgroundImage = m_categories.at(m_category).presets.at(tile)});
}

QList<ColorListEntry> BackgroundTool::colors() const {
    // The transparent entry comes after the shared colours; with 10 of those it is row 10, the row
    // that colorIndex works out from the list's size.
    return m_defaultColors + QList<ColorListEntry>{{.type = ColorListEntry::ColorAlpha, .src = "transparentIcon"}};
}

int BackgroundTool::colorIndex() const {
    const CollageBackground& background = m_grid.background();
    if (background.transparent)
        return static_cast<int>(m_defaultColors.size());
    const auto row = std::ranges::find(m_defaultColors, QColor(background.backgroundColor), &ColorListEntry::color);
    // A pattern leaves the colour beneath it unchanged, so a matching colour alone does not mean
    // that its row is in use.
    const bool isListed = !background.backgroundImage && row != m_defaultColors.end();
    return isListed ? static_cast<int>(row - m_defaultColors.begin()) : -1;
}

QColor BackgroundTool::color() const {
    return QColor(m_grid.background().backgroundColor);
}

void BackgroundTool::chooseColor(int row, const QColor& color) {
    // The transparent row lies past the end of m_defaultColors, so it has to return before the
    // write below.
    if (colors().at(row).type == ColorListEntry::ColorAlpha) {
        m_grid.changeColor({.transparent = true});
        return;
    }
    // Stored before the grid changes, so that colorIndex finds the new colour in the list when the
    // background is read again.
    m_defaultColors[row].color = color.rgb();
    m_grid.changeColor({.backgroundColor = color.rgb() & RGB_MASK});
}

void BackgroundTool::open(SettingsState state, const HostedView& content) {
    m_host.openSettingsContainer({state, content, {"Collage/tools/CollageBackgroundSelector", this}});
    // Comes after the container has opened, since tab reads the host's state.
    emit tabChanged();
}
