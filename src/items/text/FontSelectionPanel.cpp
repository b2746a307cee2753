/*
 * Supplies the font chooser with its rows and passes a choice on to the text tool. Switching lists
 * announces the rows at once; the device's fonts follow after a short delay and are then announced
 * again. The current name is not stored here but read from the tool, whose changed signal is
 * passed on as fontNameChanged.
 */
#include "items/text/FontSelectionPanel.h"

#include "assets/Fonts.h"
#include "items/text/TextToolContainer.h"

#include <QFontDatabase>
#include <QRegularExpression>

namespace {

constexpr int readingDelayMs = 50;

QStringList deviceFonts() {
    QStringList excluded{"FontZolvani"};
    // Once loaded, an app font is also known under its file's own family name.
    for (const QString& name : Fonts::displayNames())
        excluded << name << Fonts::font(name).families().constFirst();
    // A family that several foundries supply is listed once for each, as "Family [foundry]".
    static const QRegularExpression foundry(R"( \[[^\]]*\]$)");
    QStringList families = QFontDatabase::families();
    // The suffix must go first: "Family [A]" and "Family [B]" both become "Family", and only then
    // can the duplicate be dropped and the name be matched against the excluded ones.
    families.replaceInStrings(foundry, {});
    families.removeDuplicates();
    families.removeIf([&](const QString& family) { return excluded.contains(family); });
    return families;
}

} // namespace

FontSelectionPanel::FontSelectionPanel(TextToolContainer& tool) : m_tool(tool) {
    connect(&tool, &TextToolContainer::changed, this, &FontSelectionPanel::fontNameChanged);
}

SettingsPanel FontSelectionPanel::panel() {
    return {.state = SettingsState::FontSelection,
            .content = {"Items/text/FontSelectionPanelView", this},
            .headerControls = {"Items/text/TextFontSelection", this}};
}

QStringList FontSelectionPanel::rows() const {
    return m_isOurFonts ? Fonts::displayNames() : m_yoursFonts;
}

QString FontSelectionPanel::fontName() const {
    return m_tool.style().fontName;
}

void FontSelectionPanel::btnbar_changeHandler(bool isOurFonts) {
    m_isOurFonts = isOurFonts;
    emit rowsChanged();
    // The list is kept once read, so later switches read nothing. Until then rows is empty for the
    // device's fonts.
    if (!isOurFonts && m_yoursFonts.isEmpty()) {
        m_reading.start(readingDelayMs, [this] {
            m_yoursFonts = deviceFonts();
            emit rowsChanged();
        });
    }
}

// Choosing the current font again does not reach the tool.
void FontSelectionPanel::choose(const QString& fontName) {
    if (fontName != this->fontName())
        m_tool.changeFont(fontName);
}

QFont FontSelectionPanel::faceOf(const QString& fontName, int pixelSize) {
    QFont face = Fonts::font(fontName);
    face.setPixelSize(pixelSize);
    return face;
}
