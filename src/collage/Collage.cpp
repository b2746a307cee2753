/*
 * Ties the tools, their panels, the top menu and the canvas together. A chosen category or a
 * pressed text leads to openTool, which hands m_panels the tool and a Transition that moves the
 * canvas to the room left by the bars. Tools call back through the ToolHost methods to open a
 * settings panel, step back or leave. m_panels holds which tool and panel are open, and the
 * methods here ask it anew instead of keeping a copy.
 */
#include "collage/Collage.h"

#include "core/Analytics.h"
#include "core/Shell.h"
#include "core/Stage.h"

namespace {

/// The header bar and the tool strip, in design pixels.
constexpr int toolBarsHeight = 293;

} // namespace

// Members are built in the order of their declaration, not of this list: m_templatesTool has to
// stand before m_photoGrid, which takes its default layout, and m_photoGrid before the adjust and
// background tools, which refer to it. m_categories comes after them since it stores their
// addresses.
Collage::Collage(const Services& services)
    : m_services(services), m_panels(services.stage.gLength()),
      m_photoGrid(services, *this, m_templatesTool.defaultLayout()),
      m_backgroundTool(*this, m_photoGrid, services.stage.gLength().defaultColors),
      m_categories{{&m_templatesTool, "collageTemplates", "layouts", "TEMPLATES"},
                   {&m_adjustTool, "collageAdjust", "adjust", "ADJUST"},
                   {&m_backgroundTool, "collageColor", "background", "BACKGROUND"},
                   {&m_photoGrid.items().textToolContainer(), "text", "text", "TEXT"},
                   {&m_photoGrid.items().goodiesTool(), "stickers", "stickers", "GOODIES"}} {
    connect(&m_panels, &ToolPanels::toolEntered, this, &Collage::reportTool);
    connect(&m_templatesTool, &TemplatesTool::chosen, this, &Collage::changeTemplate);
    connect(&m_photoGrid.items(), &ItemTools::textPressed, this, &Collage::openTextTool);
    connect(&m_topMenu, &CollageTopMenu::clearAllConfirmed, this, &Collage::clearAll);
}

void Collage::enter() {
    m_photoGrid.photos().reBackup();
    m_services.shell.openGestureHelp(GestureHelp::CollageMultiple);
}

void Collage::leave() {
    m_photoGrid.layout().backupAndDisposeBitmap(true);
}

QList<ThumbLabelEntry> Collage::categories() const {
    QList<ThumbLabelEntry> rows;
    for (const Category& category : m_categories)
        rows.push_back({.src = category.src, .lang = category.lang});
    return rows;
}

void Collage::Categories_changeHandler(int row) {
    m_photoGrid.putControlsAway();
    // Rows count in the order of m_categories, as categories() lists them; at() throws for a row
    // outside it.
    openTool(*m_categories.at(row).tool);
}

// The photo's callout stands in front of the panels and the top menu, so it is what one press closes first.
void Collage::back() {
    PhotoOptionsMenu& callout = *m_photoGrid.photoOptionsMenu();
    if (callout.isOpen())
        callout.closeButtonBar();
    else
        m_panels.isToolOpen() ? stepBack() : m_topMenu.backButton_clickHandler();
}

void Collage::openSettingsContainer(SettingsPanel panel) {
    m_photoGrid.photoOptionsMenu()->closeButtonBar();
    const PanelRow row = panel.row.value_or(panelRowOf(panel.state));
    // The height from the panel's header down to the bottom of the screen: with a height of 1920
    // and a header at 1200, the bars take 720.
    const int bars = m_services.stage.gLength().applicationHeight - m_panels.animationcls()->getTypeOfHeaderY(row);
    // Only a panel taller than the strip takes room from the canvas.
    const bool isTall = bars > m_services.stage.gLength().h(toolBarsHeight);
    m_panels.openSettings(std::move(panel), movingCanvas(isTall ? bars : barsBeneathCanvas()));
}

void Collage::stepBack() {
    m_photoGrid.putControlsAway();
    Tool* tool = m_panels.tool();
    // The tool is asked first. When it answers true it has dealt with the step itself, and neither
    // the panel nor the tool is closed here.
    if (tool && m_panels.isSettingsOpened() && tool->backFromPanel(settingsState()))
        return;
    // A sticker's options are no part of whichever tool they have opened over.
    const bool hasStripBeneath = tool && !tool->strip().name.isEmpty() && m_panels.isSettingsOpened() &&
                                 settingsState() != SettingsState::GoodieSettings;
    hasStripBeneath ? m_panels.closeSettings(movingCanvas(barsBeneathCanvas())) : leaveTool();
}

void Collage::leaveTool() {
    if (Tool* tool = m_panels.tool())
        tool->listClearIndex();
    m_panels.closeTool(movingCanvas(m_services.stage.gLength().topMenuHeight));
}

void Collage::openTool(Tool& tool) {
    // Done before m_panels turns to the new tool, while it still names the one being left.
    if (Tool* left = m_panels.tool())
        left->listClearIndex();
    m_panels.openTool(tool, movingCanvas(m_services.stage.gLength().h(toolBarsHeight)));
}

void Collage::openTextTool() {
    Tool& textTool = m_photoGrid.items().textToolContainer();
    const bool isOpen = m_panels.tool() == &textTool;
    // The text tool's own settings stay open when another text is pressed. Those of another tool,
    // or of a sticker, close without animation to make way.
    if (m_panels.isSettingsOpened() && (!isOpen || settingsState() == SettingsState::GoodieSettings))
        m_panels.closeSettings({.animate = false});
    if (!isOpen)
        openTool(textTool);
}

void Collage::reportTool() const {
    // The result is used without a check against end(), so a tool that can be entered needs a row
    // in m_categories.
    const auto category = std::ranges::find(m_categories, m_panels.tool(), &Category::tool);
    m_services.analytics.GaTrackerEvent("COLLAGE", category->analyticsLabel, "OPEN");
}

void Collage::changeTemplate(TemplatePreset layout) {
    // The spacing set by the user outlives a change of layout. It goes in before `load` copies the
    // layout, and `load` copies it because the check may call it long after this method has
    // returned.
    layout.gap = m_adjustTool.currentSpacing().value_or(layout.gap);
    const auto load = [this, layout] {
        m_photoGrid.LoadTemplate(layout);
        m_templatesTool.showInUse(layout);
    };
    if (const int leftOut = m_photoGrid.layout().photosLeftOutBy(layout); leftOut > 0)
        m_checkBeforeDroppingPhotos(leftOut, load);
    else
        load();
}

void Collage::clearAll() {
    m_photoGrid.clearAll();
    // The options of a sticker that is gone.
    if (m_panels.isSettingsOpened())
        leaveTool();
}

int Collage::barsBeneathCanvas() const {
    const PublicVarsList& gLength = m_services.stage.gLength();
    return m_panels.isToolOpen() ? gLength.h(toolBarsHeight) : gLength.topMenuHeight;
}

Transition Collage::movingCanvas(int topHeight) {
    // moveFor runs when the transition asks for its step, so the movement starts from where the
    // canvas stands by then.
    return {.canvas = [this, topHeight] { return m_photoGrid.moveFor(topHeight); }};
}
