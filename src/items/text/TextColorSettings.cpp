/*
 * Backs the colour panel with two swatch lists, one for the letters and one for the background,
 * and turns each pick into a change of the active text. It reads style and finish from the text
 * tool, alters a copy and hands that back; the tool's changed signal, passed on here, then
 * refreshes the panel. The background mode decides which list, colour and opacity are meant, while
 * the outline is independent of it.
 */
#include "items/text/TextColorSettings.h"

#include "items/text/TextToolContainer.h"

namespace {

/// Shared by the editor and the collage, like the default colours: its last row holds the last custom colour.
QList<ColorListEntry>& backgroundColors() {
    static QList<ColorListEntry> rows{{.type = ColorListEntry::ColorAlpha, .src = "transparentIcon"},
                                      {.color = QRgb{0xFFFFFF}},
                                      {.color = QRgb{0x000000}},
                                      {.color = QRgb{0xC53B2E}},
                                      {.color = QRgb{0x48C23B}},
                                      {.type = ColorListEntry::Callout, .color = QRgb{0xFFFFFF}}};
    return rows;
}

} // namespace

TextColorSettings::TextColorSettings(TextToolContainer& tool, QList<ColorListEntry>& defaultColors)
    : m_tool(tool), m_defaultColors(defaultColors) {
    connect(&tool, &TextToolContainer::changed, this, &TextColorSettings::changed);
}

SettingsPanel TextColorSettings::panel() {
    m_palettePick.reset();
    return {.state = SettingsState::TextColor,
            .content = {"Items/text/TextColorSettingsView", this},
            .headerControls = {"Items/text/TextColorSelection", this}};
}

QList<ColorListEntry>& TextColorSettings::rows() const {
    return m_backgroundMode ? backgroundColors() : m_defaultColors;
}

int TextColorSettings::selectedIndex() const {
    const FontVo& style = m_tool.style();
    // Relies on the transparent entry being row 0 of the background list.
    if (m_backgroundMode && style.bgTransparent)
        return 0;
    const QRgb colour = m_backgroundMode ? style.bgColor : style.fontColor;
    // A remembered pick counts only in the mode it was made in and while its row still holds the
    // current colour. Without it, black picked in the background palette (row 5) would be shown as
    // the fixed black swatch in row 2.
    if (m_palettePick && m_palettePick->backgroundMode == m_backgroundMode &&
        (rows().at(m_palettePick->row).color.rgb() & RGB_MASK) == colour)
        return m_palettePick->row;
    return static_cast<int>(rows().indexOf(ColorListEntry{.color = colour}));
}

double TextColorSettings::opacity() const {
    return 100 * (m_backgroundMode ? m_tool.finish().backgroundOpacity : m_tool.finish().opacity);
}

QColor TextColorSettings::currentColor() const {
    const FontVo& style = m_tool.style();
    return QColor(m_backgroundMode ? style.bgColor : style.fontColor);
}

void TextColorSettings::chooseColor(int row, QColor color) {
    ColorListEntry& entry = rows()[row];
    m_palettePick.reset();
    if (entry.type == ColorListEntry::Callout) {
        // The entry is a reference into the shared list, so the custom colour stays in the
        // palette's row for later.
        entry.color = color;
        m_palettePick = PalettePick{.backgroundMode = m_backgroundMode, .row = row};
    }

    FontVo colors = m_tool.style();
    if (entry.type == ColorListEntry::ColorAlpha) {
        // Only the flag changes, so the earlier background colour is kept underneath.
        colors.bgTransparent = true;
    } else if (m_backgroundMode) {
        colors.bgTransparent = false;
        colors.bgColor = entry.color.rgb() & RGB_MASK;
    } else {
        colors.fontColor = entry.color.rgb() & RGB_MASK;
    }
    m_tool.changeColors(colors);
}

void TextColorSettings::changeOpacity(double percent) {
    // Changing a copy of the whole finish leaves the outline and the other opacity as they were;
    // 40 per cent is stored as 0.4.
    TextFinish finish = m_tool.finish();
    (m_backgroundMode ? finish.backgroundOpacity : finish.opacity) = percent / 100;
    m_tool.changeFinish(finish);
}

void TextColorSettings::changeOutline(QColor color) {
    setOutline(color.rgb() & RGB_MASK);
}

void TextColorSettings::removeOutline() {
    setOutline(std::nullopt);
}

void TextColorSettings::setOutline(std::optional<QRgb> outline) {
    TextFinish finish = m_tool.finish();
    finish.outline = outline;
    m_tool.changeFinish(finish);
}
