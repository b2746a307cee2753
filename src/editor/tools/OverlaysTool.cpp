/*
 * Leads from a category to its grid of tiles, and from a tile to a preview whose colour, strength
 * and size can then be changed. Each of these settings is written to m_currentParams and followed
 * by changeProperty, which draws the overlay on the display copy and tells the view. An apply
 * draws with the same parameters on the photo it is given. The chosen overlay is held as a copy of
 * its row, so it does not depend on the grid's present rows.
 */
#include "editor/tools/OverlaysTool.h"

#include "assets/AssetRegistry.h"
#include "core/Services.h"
#include "core/Stage.h"
#include "editor/EditorContainer.h"

OverlaysTool::OverlaysTool(EditorContainer& editor) : ListTool(editor) {
    m_colorPicker.offerShared(editor.services().stage.gLength().defaultColors, m_currentParams.color);
    connect(&m_colorPicker, &ColorChoice::picked, this, [this] {
        m_currentParams.color = m_colorPicker.value();
        changeProperty();
    });
}

QList<ThumbLabelEntry> OverlaysTool::rows() const {
    QList<ThumbLabelEntry> rows;
    for (const auto& category : m_categories)
        rows.push_back({.src = category.src, .lang = category.id, .kind = ThumbLabelEntry::Overlay});
    return rows;
}

bool OverlaysTool::backFromPanel(SettingsState state) {
    // From an overlay's settings the way back leads to the grid; from another state the change is
    // dropped.
    const bool returnsToGrid = state == SettingsState::OverlaysSetting;
    returnsToGrid ? openGrid() : editor().dropChange();
    return returnsToGrid;
}

void OverlaysTool::listClearIndex() {
    m_currentOverlayItem.reset();
    emit overlaychanged();
}

QStringList OverlaysTool::tiles() const {
    QStringList sources;
    for (const OverlayPreset& row : m_presets)
        sources.push_back("overlays/" + row.thumbnail());
    return sources;
}

int OverlaysTool::selectedTile() const {
    if (!m_currentOverlayItem)
        return -1;
    // Looked up by item_overlay, as the position is not stored; a row that the present category
    // lacks gives -1.
    const auto chosen = std::ranges::find(m_presets, m_currentOverlayItem->item_overlay, &OverlayPreset::item_overlay);
    return chosen == m_presets.end() ? -1 : static_cast<int>(chosen - m_presets.begin());
}

void OverlaysTool::setOverlay(int tile) {
    if (!hasPhoto())
        return;
    const OverlayPreset& row = m_presets.at(tile);
    // A fill pattern brings its own size. The first other overlay after it returns to the standard
    // size, and later ones keep what the user has set, since m_isFillSize is false by then.
    if (row.isfill)
        m_currentParams.size = row.defsize;
    else if (m_isFillSize)
        m_currentParams.size = OverlayParams().size;
    m_isFillSize = row.isfill;
    m_currentOverlayItem = row;
    editor().beginChange(ActionType::Overlays);
    changeProperty();
}

void OverlaysTool::openSettings() {
    editor().openSettingsContainer(
        {.state = SettingsState::OverlaysSetting, .content = {"Editor/tools/OverlaysSettingsPanel", this}});
}

void OverlaysTool::slideAmount(double amount) {
    m_currentParams.amount = amount;
    changeProperty();
}

void OverlaysTool::slideSize(double size) {
    m_currentParams.size = size;
    changeProperty();
}

void OverlaysTool::pick(int index) {
    m_presets = m_categories.at(index).presets;
    // The choice is cleared with the category, so the new grid opens with no tile selected.
    m_currentOverlayItem.reset();
    emit categoryChanged();
    emit overlaychanged();
    openGrid();
}

void OverlaysTool::openGrid() {
    editor().openSettingsContainer(
        {.state = SettingsState::Overlays, .content = {"Editor/tools/OverlaysGridView", this}});
}

void OverlaysTool::changeProperty() {
    showPreview([this] { return overlaid(displayCopy()); });
    emit overlaychanged();
}

Image OverlaysTool::overlaid(const Image& source) const {
    // With no overlay chosen this throws, and showPreview catches it: a changed photo or colour
    // then leaves the canvas as it is.
    const OverlayPreset& row = m_currentOverlayItem.value();
    return MaskFromShape(source, OverlaysEmbed.at(row.item_overlay), m_currentParams, {.isFill = row.isfill},
                         displayFit());
}
