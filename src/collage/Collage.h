#pragma once

#include "collage/CollageTopMenu.h"
#include "collage/canvas/PhotoGrid.h"
#include "collage/tools/AdjustTool.h"
#include "collage/tools/BackgroundTool.h"
#include "collage/tools/TemplatesTool.h"
#include "controls/ToolPanels.h"

/// The collage maker's screen. Every choice acts on the canvas at once: there is nothing to apply.
class Collage : public QObject, public ToolHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ToolPanels* panels READ panels CONSTANT)
    Q_PROPERTY(PhotoGrid* photoGrid READ photoGrid CONSTANT)
    Q_PROPERTY(CollageTopMenu* topMenu READ topMenu CONSTANT)
    Q_PROPERTY(QList<ThumbLabelEntry> categories READ categories CONSTANT)

public:
    explicit Collage(const Services& services);

    ToolPanels* panels() { return &m_panels; }
    PhotoGrid* photoGrid() { return &m_photoGrid; }
    CollageTopMenu* topMenu() { return &m_topMenu; }

    /// From the start screen, and for the photo editor. In between the photos live only in their files.
    void enter();
    void leave();

    QList<ThumbLabelEntry> categories() const;
    Q_INVOKABLE void Categories_changeHandler(int row);
    /// The back key: closes the photo's callout when it is open, else a step back while a tool is open, and home
    /// otherwise.
    void back();

    /// Runs `drop` at once, or once the user has agreed to lose the photos that it leaves out, as many as given.
    using DropCheck = std::function<void(int photosLeftOut, std::function<void()> drop)>;
    /// Stands before a layout that has no cell for some of the photos, which would be gone with it.
    void checkBeforeDroppingPhotos(DropCheck check) { m_checkBeforeDroppingPhotos = std::move(check); }

    void openSettingsContainer(SettingsPanel panel) override;
    SettingsState settingsState() const override { return m_panels.settingsState(); }
    Q_INVOKABLE void stepBack() override;
    void leaveTool() override;
    void beginChange(ActionType, const QString&) override {}
    void dropChange() override {}

private:
    struct Category {
        Tool* tool;
        const char* src;
        const char* lang;
        const char* analyticsLabel;
    };

    void openTool(Tool& tool);
    void openTextTool();
    void reportTool() const;
    void changeTemplate(TemplatePreset layout);
    void clearAll();
    /// What the bars take of the screen's height while no settings panel is open.
    int barsBeneathCanvas() const;
    /// A transition that takes the canvas to its place for bars of this height.
    Transition movingCanvas(int topHeight);

    const Services& m_services;
    ToolPanels m_panels;
    TemplatesTool m_templatesTool{*this};
    PhotoGrid m_photoGrid;
    AdjustTool m_adjustTool{*this, m_photoGrid.layout()};
    BackgroundTool m_backgroundTool;
    CollageTopMenu m_topMenu{m_services, m_photoGrid};
    const std::vector<Category> m_categories;
    DropCheck m_checkBeforeDroppingPhotos = [](int, const std::function<void()>& drop) { drop(); };
};
