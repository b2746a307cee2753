/*
 * Runs the editor's cycle of opening a tool, previewing a change, and applying or dropping it. A
 * tool reports its change through `beginChange`; `applyImage` then shows the busy indicator, and
 * `runApply` stores the result in the history after a short delay. The pending change lives in the
 * shared `editState`, which decides whether the apply button may show and whether a delayed apply
 * still has work. `m_tool` and `m_category` are set and cleared together.
 */
#include "editor/EditorContainer.h"

#include "core/Analytics.h"
#include "core/Services.h"
#include "core/Shell.h"
#include "core/Stage.h"
#include "photo/Upload.h"

namespace {

/// Lets the busy indicator be painted before the work that blocks the screen.
constexpr int applyDelayMs = 100;
constexpr int applyEndMs = 10;
constexpr int panelDiscardMs = 50;

} // namespace

EditorContainer::EditorContainer(Services& services, History& history, Upload& upload, ToolMaker makeTool)
    : m_services(services), m_history(history), m_makeTool(std::move(makeTool)), m_panels(services.stage.gLength()),
      m_canvas(services.stage.gLength()), m_settingsContainer(*this, services.stage.gLength(), services.editState),
      m_paintMode(*this), m_headerBar(*this), m_topMenu(*this),
      m_canvasHeight(services.stage.gLength().imageCanvasWithTopMenuHeight) {
    connect(&m_panels, &ToolPanels::changed, this, &EditorContainer::applyvisibleChanged);
    connect(&m_panels, &ToolPanels::toolEntered, this, &EditorContainer::enterTool);

    connect(&history, &History::aboutToReplacePhoto, this, &EditorContainer::leaveTool);
    connect(&history, &History::cleared, &m_canvas, &imageCanvas::disposeData);
    connect(&history, &History::history_edded, this, &EditorContainer::setterDefaultImage);
    connect(&history, &History::history_readed, this, &EditorContainer::showHistoryStep);

    const auto uncoverPicture = [this] { m_canvas.setPictureVisible(true); };
    connect(&upload, &Upload::pictureCovered, this, [this] { m_canvas.setPictureVisible(false); });
    connect(&upload, &Upload::upload_complate, this, uncoverPicture);
    connect(&upload, &Upload::upload_cancel, this, uncoverPicture);

    // The signals report only later changes, so a photo already in the history is put on the
    // canvas here.
    setterDefaultImage();
}

QList<ThumbLabelEntry> EditorContainer::categories() {
    QList<ThumbLabelEntry> rows;
    for (const EditorCategory& category : EditorCategories)
        rows.push_back({.src = category.src, .lang = category.lang});
    return rows;
}

bool EditorContainer::applyvisible() const {
    // `notHere` is the kind whose button is hidden at this level. With a panel open, a pending
    // text change shows no button but a pending edit does; on the strip it is the other way round.
    const auto notHere = m_panels.isAtSettingsLevel() ? EditorCategory::InStrip : EditorCategory::InPanel;
    return m_category && m_category->applies != notHere && m_services.editState.isPending();
}

bool EditorContainer::holdsChange() const {
    return m_tool && m_services.editState.isPending() && m_tool->changesPhoto();
}

void EditorContainer::openCategory(int index) {
    if (m_tool || m_history.displayedBitmapData().isNull())
        return;
    const EditorCategory& category = EditorCategories.at(index);
    // Both pointers are set before the panels open, because `enterTool` dereferences them when
    // `toolEntered` arrives.
    m_tool = &toolFor(category.ids);
    m_category = &category;
    m_panels.openTool(*m_tool, movingCanvas(0, m_panels.animationcls()->getTypeOfHeaderY()));
}

PhotoTool& EditorContainer::toolFor(ToolState state) {
    // These two tools belong to `m_items`. The others are made on first use and kept, so reopening
    // a category gets the same object.
    if (state == ToolState::Text)
        return m_items.tools().textToolContainer();
    if (state == ToolState::Goodies)
        return m_items.tools().goodiesTool();
    std::unique_ptr<PhotoTool>& tool = m_tools[state];
    if (!tool)
        tool = m_makeTool(state, *this);
    return *tool;
}

void EditorContainer::enterTool() {
    m_canvas.setToolLayer(m_tool->canvasLayer());
    m_services.analytics.GaTrackerEvent("PHOTO_EDITOR", m_category->analyticsLabel, "OPEN");
}

void EditorContainer::openSettingsContainer(SettingsPanel panel) {
    m_headerBar.leaveFullScreenAtOnce();
    m_paintMode.cancelStart();
    // The height must be taken before `panel` is moved from in the next call.
    const int height = m_panels.animationcls()->getTypeOfHeaderY(panel.row.value_or(panelRowOf(panel.state)));
    m_panels.openSettings(std::move(panel), movingCanvas(0, height));
}

void EditorContainer::stepBack() {
    if (m_headerBar.isExpanded())
        m_headerBar.setExpanded(false);
    else if (m_panels.isSettingsOpened())
        headingBarBackClicked();
    else if (m_tool)
        leaveTool();
    else
        m_topMenu.backButton_clickHandler();
}

void EditorContainer::headingBarBackClicked() {
    m_paintMode.paintingStop();
    // The tool is asked first; when it handles the step itself, the panel is not closed here and
    // no discard is started.
    if (m_tool->backFromPanel(settingsState()))
        return;
    closeSettings();
    // The change ends with its panel, but 50 ms later. A `beginChange` or `dropChange` in that
    // time cancels the timer, so a newer change is not discarded with the old one.
    if (m_category->applies == EditorCategory::InPanel)
        m_panelDiscard.start(panelDiscardMs, [this] { dropChange(); });
}

void EditorContainer::closeSettings() {
    if (m_panels.isSettingsOpened())
        m_panels.closeSettings(movingCanvas(0, m_panels.animationcls()->getTypeOfHeaderY()));
}

void EditorContainer::leaveTool() {
    if (!m_tool)
        return;
    m_headerBar.leaveFullScreenAtOnce();
    // This has to come while `m_tool` is still set, or the tool's `listClearIndex` would not be
    // called.
    dropChange();
    m_canvas.setToolLayer({});
    m_category = nullptr;
    m_tool = nullptr;
    const PublicVarsList& gLength = m_services.stage.gLength();
    m_panels.closeTool(movingCanvas(gLength.topMenuHeight, gLength.imageCanvasWithTopMenuHeight));
}

void EditorContainer::beginChange(ActionType type, const QString& rowName) {
    m_panelDiscard.cancel();
    // The whole state is replaced, so nothing of an earlier change carries over.
    m_services.editState = {.actionType = type, .isChangedData = true, .itemSelectedItemIndex = rowName};
    emit applyvisibleChanged();
}

void EditorContainer::dropChange() {
    m_panelDiscard.cancel();
    m_paintMode.paintingStop();
    m_services.editState.clear();
    if (m_tool)
        m_tool->listClearIndex();
    setterDefaultImage();
    m_canvas.setPictureVisible(true);
    m_canvas.initTransformGestureEvents();
    emit applyvisibleChanged();
}

void EditorContainer::applyImage() {
    if (!m_tool || !m_services.editState.isPending() || m_apply.isRunning())
        return;
    m_panels.cancelCommit();
    m_paintMode.cancelStart();
    m_services.shell.openProgressPanel(qtTrId("applying_changes"), {.spinner = false});
    m_apply.start(applyDelayMs, [this] { runApply(); });
}

void EditorContainer::runApply() {
    // The back key or a new photo may have dropped the change in the meantime.
    const bool isStillWanted = m_services.editState.isPending();
    // If the change was dropped during the delay, `isStored` is false although nothing failed: no
    // toast appears, but `applyFailed` is still emitted.
    const bool isStored = isStillWanted && storeStep();
    // Texts and stickers have nothing left to choose after an apply, so the editor goes back to its categories.
    if (m_category && (m_category->ids == ToolState::Text || m_category->ids == ToolState::Goodies)) {
        leaveTool();
    } else {
        dropChange();
        // An open panel is left as by its back button, so the tool may handle that step itself.
        if (m_panels.isSettingsOpened())
            headingBarBackClicked();
    }
    after(this, applyEndMs, [this, hasFailed = isStillWanted && !isStored] {
        m_services.shell.closeProcessPanel();
        if (hasFailed)
            m_services.shell.openToast("change_could_not_be_applied");
    });
    isStored ? emit applyed() : emit applyFailed();
}

// A null image adds no step to the history yet counts as success. A standard exception becomes
// false, so `runApply` still gets to clear up and close the indicator.
bool EditorContainer::storeStep() {
    try {
        const AppliedChange change = m_tool->apply(m_history.readedBitmapData());
        if (!change.image.isNull())
            m_history.addHistoryAction(change.image, change.label);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void EditorContainer::setterDefaultImage() {
    m_canvas.setImageOriginal(m_history.displayedBitmapData());
}

void EditorContainer::showHistoryStep() {
    setterDefaultImage();
    // A tool without a pending change is not told about the new photo.
    if (m_tool && m_services.editState.isPending())
        m_tool->photoChanged();
}

Transition EditorContainer::movingCanvas(int y, int height) {
    // The target height is recorded at once, while the canvas moves only when the transition calls
    // the function. `canvasHeight` therefore gives the final height even before the move.
    m_canvasHeight = height;
    return {.canvas = [this, y, height] { return m_canvas.moveTo(y, height); }};
}
