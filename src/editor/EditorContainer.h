#pragma once

#include "controls/ToolPanels.h"
#include "controls/lists/ThumbLabelEntry.h"
#include "editor/EditorCategories.h"
#include "editor/EditorHeaderBarContainer.h"
#include "editor/EditorItems.h"
#include "editor/EditorSettingsContainer.h"
#include "editor/EditorTopMenu.h"
#include "editor/imageCanvas.h"
#include "editor/paint/PaintMode.h"
#include "photo/History.h"

#include <map>

struct Services;
class Upload;

/// The photo editor's screen, and its half of what every tool does: preview, then apply or discard.
///
/// A tool calls `beginChange`, puts previews on the canvas and opens its panels. The screen shows the apply button,
/// asks the tool for the full-size result, stores the step, and clears up after an apply, a failure or a discard.
class EditorContainer : public QObject, public ToolHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ToolPanels* panels READ panelsPointer CONSTANT)
    Q_PROPERTY(imageCanvas* canvas READ canvasPointer CONSTANT)
    Q_PROPERTY(PaintMode* paintMode READ paintModePointer CONSTANT)
    Q_PROPERTY(EditorHeaderBarContainer* headerBar READ headerBarPointer CONSTANT)
    Q_PROPERTY(EditorTopMenu* topMenu READ topMenuPointer CONSTANT)
    Q_PROPERTY(QList<ThumbLabelEntry> categories READ categories CONSTANT)
    Q_PROPERTY(bool applyvisible READ applyvisible NOTIFY applyvisibleChanged)

public:
    using ToolMaker = std::function<std::unique_ptr<PhotoTool>(ToolState, EditorContainer&)>;

    EditorContainer(Services& services, History& history, Upload& upload, ToolMaker makeTool);

    Services& services() { return m_services; }
    History& history() { return m_history; }
    ToolPanels& panels() { return m_panels; }
    imageCanvas& ImageCanvas() { return m_canvas; }
    EditorSettingsContainer& SettingsContainer() { return m_settingsContainer; }
    PaintMode& paintMode() { return m_paintMode; }
    EditorTopMenu& topMenu() { return m_topMenu; }

    void openSettingsContainer(SettingsPanel panel) override;
    SettingsState settingsState() const override { return m_panels.settingsState(); }
    /// Out of full screen, else out of the panel, else out of the tool, else out of the editor.
    Q_INVOKABLE void stepBack() override;
    void leaveTool() override;
    void beginChange(ActionType type, const QString& rowName = {}) override;
    void dropChange() override;

    Q_INVOKABLE void openCategory(int index);
    /// Applies the pending change behind the busy indicator. It ends in "applyed" or "applyFailed".
    Q_INVOKABLE void applyImage();

    static QList<ThumbLabelEntry> categories();
    bool applyvisible() const;
    /// A change is pending that would make the photo another picture.
    bool holdsChange() const;
    /// The height of the canvas above the panels as they are now.
    int canvasHeight() const { return m_canvasHeight; }

signals:
    void applyvisibleChanged();
    void applyed();
    void applyFailed();

private:
    ToolPanels* panelsPointer() { return &m_panels; }
    imageCanvas* canvasPointer() { return &m_canvas; }
    PaintMode* paintModePointer() { return &m_paintMode; }
    EditorHeaderBarContainer* headerBarPointer() { return &m_headerBar; }
    EditorTopMenu* topMenuPointer() { return &m_topMenu; }

    PhotoTool& toolFor(ToolState state);
    void enterTool();
    void headingBarBackClicked();
    void closeSettings();
    void runApply();
    bool storeStep();
    void setterDefaultImage();
    void showHistoryStep();
    /// A transition that takes the canvas along to a place.
    Transition movingCanvas(int y, int height);

    Services& m_services;
    History& m_history;
    ToolMaker m_makeTool;
    ToolPanels m_panels;
    imageCanvas m_canvas;
    EditorItems m_items{m_services, *this, m_canvas, m_history};
    EditorSettingsContainer m_settingsContainer;
    PaintMode m_paintMode;
    EditorHeaderBarContainer m_headerBar;
    EditorTopMenu m_topMenu;
    std::map<ToolState, std::unique_ptr<PhotoTool>> m_tools;
    /// The open category and its tool; both null at the category list.
    const EditorCategory* m_category = nullptr;
    PhotoTool* m_tool = nullptr;
    int m_canvasHeight;
    Delay m_panelDiscard;
    Delay m_apply;
};
