/*
 * Previews the tapped effect at its default strength, and opens its settings when the selected row
 * is tapped again. Both ways lead to slideChangeHandler, which computes the effect on the display
 * copy once, keeps it in m_effectedImage and mixes it anew for each strength. That image belongs
 * to one effect and one display copy, so a change of either has to empty it first. An apply runs
 * the effect again on the photo it is given.
 */
#include "editor/tools/EffectTool.h"

#include "core/Services.h"
#include "core/Shell.h"
#include "editor/EditorContainer.h"
#include "platform/Device.h"

namespace {

constexpr double fullStrength = 100;
/// The cell whose button was tapped goes with the old order, so it first gets to finish that tap.
constexpr int reorderDelayMs = 50;

} // namespace

EffectTool::EffectTool(EditorContainer& editor)
    : EditorTool(editor), m_favorites(editor.services().device.store("favoritesitem")) {
    m_list.putFirst(m_favorites.getFavorites());
    connect(&editor.history(), &History::history_edded, this, &EffectTool::followLoadedPhoto);
    followLoadedPhoto();
}

bool EffectTool::backFromPanel(SettingsState) {
    // Coming back from the settings drops the strength set there for the row's default and
    // previews that.
    if (m_row)
        slideChangeHandler(m_row->defAmount);
    return false;
}

void EffectTool::photoChanged() {
    m_effectedImage = {};
    slideChangeHandler(m_effectAmountValue);
}

void EffectTool::listClearIndex() {
    m_row.reset();
    m_effectedImage = {};
    select(-1);
}

AppliedChange EffectTool::apply(const Image& photo) {
    const PaintingCanvas* layers = editor().paintMode().paintintingCanvas();
    if (layers)
        reportUse("PAINTING", m_row->name);
    reportUse("EFFECTS", m_row->name);
    // The strength is mixed in before the paint layers get the result, so what they compose is
    // already weakened.
    const Image mix = amountProcess(photo, CallEffects().doCall(photo, *m_row, {}, displayFit()));
    return {layers ? layers->composeEffect(photo, mix, pixelScale(photo)) : mix};
}

void EffectTool::tap(int index) {
    if (index == m_selectedIndex)
        editor().paintMode().openEffectSettings(m_effectAmountValue, [this](double to) { slideChangeHandler(to); });
    else if (hasPhoto())
        pick(index);
}

void EffectTool::toggleFavorite(int index) {
    const EffectEntry& row = m_list.at(index);
    row.isFavorite ? m_favorites.removeFavorites(row.id) : m_favorites.setFavorites(row.id);
    // Chosen before the list is rebuilt: the row keeps its old flag until putFirst runs, and the
    // reference to it does not outlive that.
    const char* message = row.isFavorite ? "removed_from_favorites" : "added_to_favorites";
    after(this, reorderDelayMs, [this, message] {
        select(-1);
        m_list.putFirst(m_favorites.getFavorites());
        editor().services().shell.openToast(message);
    });
}

void EffectTool::followLoadedPhoto() {
    if (hasPhoto())
        m_list.showOn(editor().history().historyList().front().thumb);
}

void EffectTool::pick(int index) {
    m_row = m_list.at(index);
    m_effectAmountValue = m_row->defAmount;
    editor().beginChange(ActionType::Effect, m_row->name);
    // Needs m_row and the strength set above, since it previews with both.
    photoChanged();
    select(index);
    editor().services().shell.openGestureHelp(GestureHelp::Effects);
}

void EffectTool::select(int index) {
    m_selectedIndex = index;
    emit selectionChanged();
}

void EffectTool::slideChangeHandler(double strength) {
    m_effectAmountValue = strength;
    showPreview([this] {
        if (m_effectedImage.isNull())
            m_effectedImage = CallEffects().doCall(displayCopy(), *m_row, {}, displayFit());
        return amountProcess(displayCopy(), m_effectedImage);
    });
}

Image EffectTool::amountProcess(const Image& photo, const Image& effect) const {
    if (m_effectAmountValue == fullStrength)
        return effect;
    // A strength of 40 gives an alpha of 0.4.
    return blended(photo, effect, {.alpha = m_effectAmountValue / fullStrength});
}
