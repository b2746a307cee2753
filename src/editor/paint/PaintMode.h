#pragma once

#include "editor/ColorChoice.h"
#include "editor/paint/PaintingCanvas.h"
#include "imaging/touchup/TouchUpEntry.h"
#include "platform/Clock.h"

class EditorContainer;

/// Paint mode: its settings panel, its switches in the header bar, and the strokes on the canvas.
class PaintMode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(double brushSize MEMBER m_brushSize NOTIFY changed)
    Q_PROPERTY(double brushStrength MEMBER m_brushStrength NOTIFY changed)
    /// The diameter of the disc that shows the brush while its size is being set, otherwise 0.
    Q_PROPERTY(double brushDab MEMBER m_brushDab NOTIFY changed)
    Q_PROPERTY(double intensity MEMBER m_intensity NOTIFY changed)
    Q_PROPERTY(double intmin READ intmin NOTIFY changed)
    Q_PROPERTY(double intmax READ intmax NOTIFY changed)
    Q_PROPERTY(double intsnap READ intsnap NOTIFY changed)
    Q_PROPERTY(bool showsIntensity READ showsIntensity NOTIFY changed)
    Q_PROPERTY(bool showsColors READ showsColors NOTIFY changed)
    Q_PROPERTY(ColorChoice* colors READ colors CONSTANT)
    Q_PROPERTY(bool isEffect READ isEffect NOTIFY changed)
    Q_PROPERTY(bool isSwitchedOn MEMBER m_isSwitchedOn NOTIFY changed)
    Q_PROPERTY(bool isErase MEMBER m_isErase NOTIFY changed)
    Q_PROPERTY(bool isReversed MEMBER m_isReversed NOTIFY changed)

public:
    explicit PaintMode(EditorContainer& editor);

    /// Opens the brush panel of a touch-up, and starts painting it once the panel is there.
    void openTouchUp(const TouchUpEntry& row);
    /// Opens an effect's strength slider, with the paint switches in the header bar. `slideChangeHandler` gets every
    /// new strength, painting or not, and puts the preview at that strength on the canvas.
    void openEffectSettings(double effectAmountValue, std::function<void(double)> slideChangeHandler);

    /// The painted layers while paint mode runs, otherwise null. A tool composes its full-size result with them.
    const PaintingCanvas* paintintingCanvas() const { return m_layers ? &*m_layers : nullptr; }
    /// A start that is still waiting does not happen.
    void cancelStart() { m_start.cancel(); }
    /// Ends paint mode and turns its switches off.
    void paintingStop();

    Q_INVOKABLE void switchPainting(bool on);
    Q_INVOKABLE void switchErase(bool on);
    Q_INVOKABLE void reverseImages();
    Q_INVOKABLE void slideBrushSize(double size);
    Q_INVOKABLE void hideBrushDab();
    Q_INVOKABLE void slideBrushStrength(double strength);
    Q_INVOKABLE void slideIntensity(double intensity);

    /// Positions are in the canvas. A stroke begins where the finger came down, not where it was found to be moving.
    Q_INVOKABLE void press(QPointF position) { m_pressedAt = position; }
    Q_INVOKABLE void tap(QPointF position);
    Q_INVOKABLE void stroke(QPointF position);
    Q_INVOKABLE void endStroke();

    double intmin() const { return m_row.intmin; }
    double intmax() const { return m_row.intmax; }
    double intsnap() const { return m_row.intsnap; }
    bool showsIntensity() const { return m_row.intensity; }
    bool showsColors() const { return !m_row.colors.empty(); }
    bool isEffect() const { return m_row.id.isEmpty(); }
    ColorChoice* colors() { return &m_colors; }

signals:
    void changed();

private:
    void openStrengthSlider();
    void openBrushPanel();
    void paintigStart();
    void changeTouchUpIteraction();
    /// Readies the brush for the present zoom. False outside paint mode.
    bool takeUpBrush();
    void showLayers();
    TouchUpActions::Settings touchUpSettings() const { return {.intensity = m_intensity, .colour = m_colors.value()}; }

    EditorContainer& m_editor;
    /// The ranges of the open panel; for an effect, a row without an id.
    TouchUpEntry m_row;
    std::function<void(double)> m_slideChangeHandler;
    std::optional<PaintingCanvas> m_layers;
    ColorChoice m_colors;
    Delay m_start;
    /// Where the finger came down, until a stroke begins there.
    std::optional<QPointF> m_pressedAt;
    double m_brushSize = 60;
    double m_brushStrength = 0.8;
    double m_brushDab = 0;
    double m_intensity = 0;
    bool m_isSwitchedOn = false;
    bool m_isErase = false;
    bool m_isReversed = false;
};
