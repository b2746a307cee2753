/*
 * Runs painting in the editor, from the settings panel to the picture on the canvas. `m_layers`
 * holds the painting: paintigStart fills it, paintingStop empties it, and taps and strokes paint
 * nothing without it. The brush panel's commit leads to paintigStart after a short delay, while
 * the strength slider's commit leads to paintingStop. A tap or stroke readies the brush, changes
 * the layers and hands their picture to the canvas through showLayers. Strength, colour and the
 * switches are kept here too, so the layers can be built or brought up to date from them.
 */
#include "editor/paint/PaintMode.h"

#include "core/Services.h"
#include "core/Shell.h"
#include "editor/EditorContainer.h"

#include <cmath>

namespace {

constexpr int startDelayMs = 50;
constexpr auto switchesView = "Editor/paint/PaintSwitchesView";

// The row has no id, and that is what isEffect goes by to tell an effect from a touch-up.
TouchUpEntry effectRow() {
    TouchUpEntry row;
    row.intmax = 100;
    row.intsnap = 1;
    return row;
}

GestureHelp helpFor(const TouchUpEntry& row) {
    if (row.id.isEmpty())
        return GestureHelp::Paint;
    return row.id == "flashspot" ? GestureHelp::FlashSpot : GestureHelp::TouchUp;
}

} // namespace

PaintMode::PaintMode(EditorContainer& editor) : m_editor(editor) {
    connect(&m_colors, &ColorChoice::picked, this, &PaintMode::changeTouchUpIteraction);
}

void PaintMode::openTouchUp(const TouchUpEntry& row) {
    paintingStop();
    m_row = row;
    m_intensity = row.intval;
    m_colors.offer(row.colors, row.defcolor);
    openBrushPanel();
}

void PaintMode::openEffectSettings(double effectAmountValue, std::function<void(double)> slideChangeHandler) {
    paintingStop();
    m_row = effectRow();
    m_intensity = effectAmountValue;
    m_slideChangeHandler = std::move(slideChangeHandler);
    openStrengthSlider();
}

void PaintMode::paintingStop() {
    // A start still pending would otherwise build new layers after these are dropped.
    cancelStart();
    m_layers.reset();
    m_isSwitchedOn = m_isErase = m_isReversed = false;
    m_brushDab = 0;
    m_editor.ImageCanvas().showPainting({});
    emit changed();
}

// The layers are not dropped here. When painting goes off, that is left to the commit of the
// slider panel.
void PaintMode::switchPainting(bool on) {
    cancelStart();
    m_isSwitchedOn = on;
    m_isErase = m_isReversed = false;
    on ? openBrushPanel() : openStrengthSlider();
}

void PaintMode::switchErase(bool on) {
    m_isErase = on;
    emit changed();
}

void PaintMode::reverseImages() {
    // Only the wish changes here; showLayers compares it with the layers and swaps them where the
    // two differ.
    m_isReversed = !m_isReversed;
    emit changed();
    showLayers();
}

void PaintMode::slideBrushSize(double size) {
    m_brushDab = m_brushSize = std::ceil(size);
    emit changed();
}

void PaintMode::hideBrushDab() {
    m_brushDab = 0;
    emit changed();
}

void PaintMode::slideBrushStrength(double strength) {
    m_brushStrength = strength;
    emit changed();
}

void PaintMode::slideIntensity(double intensity) {
    m_intensity = intensity;
    emit changed();
    if (!isEffect()) {
        changeTouchUpIteraction();
        return;
    }
    // The handler has to run first: it puts the preview at the new strength on the canvas, where
    // setEffect then reads it.
    m_slideChangeHandler(intensity);
    if (m_layers)
        m_layers->setEffect(m_editor.ImageCanvas().imageOriginal());
    showLayers();
}

void PaintMode::tap(QPointF position) {
    m_pressedAt.reset();
    if (takeUpBrush())
        m_layers->tap(m_editor.ImageCanvas().toPicture(position));
    showLayers();
}

void PaintMode::stroke(QPointF position) {
    if (takeUpBrush()) {
        const imageCanvas& canvas = m_editor.ImageCanvas();
        // The press point is taken out as it is read, so the first call of a stroke paints from it
        // and later calls do not.
        if (const std::optional<QPointF> pressedAt = std::exchange(m_pressedAt, std::nullopt))
            m_layers->paint(canvas.toPicture(*pressedAt));
        m_layers->paint(canvas.toPicture(position));
    }
    showLayers();
}

void PaintMode::endStroke() {
    m_pressedAt.reset();
    // The brush is not readied again here: a change of size would replace it, and the running
    // stroke would be lost with it.
    if (m_layers)
        m_layers->endpainting();
    showLayers();
}

void PaintMode::openStrengthSlider() {
    SettingsPanel panel = m_editor.SettingsContainer().sliderPanel(
        {.minimum = m_row.intmin, .maximum = m_row.intmax, .value = m_intensity},
        [this](double strength) { slideIntensity(strength); });
    panel.headerControls = {switchesView, this};
    panel.commit = [this] { paintingStop(); };
    m_editor.openSettingsContainer(std::move(panel));
    emit changed();
}

void PaintMode::openBrushPanel() {
    m_brushSize = std::ceil(m_row.brushval);
    const PanelRow touchUpRow = showsColors() ? PanelRow::Color2Slider : PanelRow::Default;
    m_editor.openSettingsContainer({.state = SettingsState::Painting,
                                    .content = {"Editor/paint/PaintSettingsView", this},
                                    .headerControls = {switchesView, this},
                                    .row = isEffect() ? PanelRow::Slider3 : touchUpRow,
                                    .commit = [this] { m_start.start(startDelayMs, [this] { paintigStart(); }); }});
    emit changed();
}

void PaintMode::paintigStart() {
    const Image& photo = m_editor.history().displayedBitmapData();
    if (isEffect())
        m_layers.emplace(photo, m_editor.ImageCanvas().imageOriginal());
    else
        m_layers.emplace(photo, m_row.id, touchUpSettings());
    showLayers();
    m_editor.services().shell.openGestureHelp(helpFor(m_row));
}

void PaintMode::changeTouchUpIteraction() {
    if (m_layers)
        m_layers->touchUpCall(touchUpSettings());
    showLayers();
}

bool PaintMode::takeUpBrush() {
    if (!m_layers)
        return false;
    imageCanvas& canvas = m_editor.ImageCanvas();
    canvas.settle();
    // The slider's size is in the canvas's pixels: at zoom 2 a brush of 60 covers 30 of the
    // picture's, and so keeps its size on the screen.
    m_layers->createBrush(m_brushSize / canvas.zoom(), m_brushStrength);
    m_layers->setErase(m_isErase);
    return true;
}

void PaintMode::showLayers() {
    if (!m_layers)
        return;
    if (m_layers->isEffectedTop() != m_isReversed)
        m_layers->reverseImages();
    m_editor.ImageCanvas().showPainting(m_layers->shown());
}
