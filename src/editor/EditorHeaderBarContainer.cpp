/*
 * Turns the editor's history into rows for QML, passes a picked row back to the history, and runs
 * the change to and from full screen. The list and the flags are read afresh from the editor, and
 * forwarded signals tell QML when to ask again. One tween drives both m_expansion and the canvas,
 * so panels and picture move in step.
 */
#include "editor/EditorHeaderBarContainer.h"

#include "core/Services.h"
#include "core/Stage.h"
#include "editor/EditorContainer.h"

#include <cmath>

EditorHeaderBarContainer::EditorHeaderBarContainer(EditorContainer& editor) : m_editor(editor) {
    connect(&editor.history(), &History::history_edded, this, &EditorHeaderBarContainer::historyChanged);
    connect(&editor.history(), &History::cleared, this, &EditorHeaderBarContainer::historyChanged);
    connect(&editor.panels(), &ToolPanels::changed, this, &EditorHeaderBarContainer::contextChanged);
}

QVariantList EditorHeaderBarContainer::historyList() const {
    QVariantList rows;
    for (const HistoryEntry& step : m_editor.history().historyList())
        rows.append(QVariantMap{{"thumb", QVariant::fromValue(step.thumb)}, {"actionName", step.actionName}});
    return rows;
}

void EditorHeaderBarContainer::pickStep(int index) {
    m_editor.history().changeHistoryAction(index);
}

void EditorHeaderBarContainer::setExpanded(bool expanded) {
    if (expanded == m_isExpanded)
        return;
    m_isExpanded = expanded;
    emit expandedChanged();

    // Must come before the canvas is asked for its step, which captures the present area and
    // placement as its start.
    m_editor.panels().animationcls()->finish();
    imageCanvas& canvas = m_editor.ImageCanvas();
    const Tween::Step moveCanvas = expanded ? canvas.expandTo(m_editor.services().stage.gLength().applicationHeight)
                                            : canvas.shrinkTo(m_editor.canvasHeight());
    // Starting from the present expansion lets a reversal at 0.4 run from 0.4 to 0 without a jump.
    const auto step = [this, moveCanvas, from = m_expansion, to = expanded ? 1.0 : 0.0](double progress) {
        m_expansion = std::lerp(from, to, progress);
        emit moved();
        moveCanvas(progress);
    };
    m_expandTimeLine.start(AnimationClass::DURATION, AnimationClass::easing, step);
}

// The finish also matters when setExpanded returns early, since an earlier slide back may still be
// running.
void EditorHeaderBarContainer::leaveFullScreenAtOnce() {
    setExpanded(false);
    m_expandTimeLine.finish();
}

bool EditorHeaderBarContainer::hasSwitches() const {
    return m_editor.panels().hasHeaderControls();
}

bool EditorHeaderBarContainer::hasTabs() const {
    const SettingsState state = m_editor.settingsState();
    return state == SettingsState::FontSelection || state == SettingsState::TextColor;
}
