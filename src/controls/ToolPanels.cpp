/*
 * Starts each opening transition at once and hands over the views only after a delay. The tool and
 * panel state change immediately, so the getters already report what is still opening.
 * `m_toolEntry` and `m_settingsCommit` hold the delayed steps, and closing cancels them.
 */
#include "controls/ToolPanels.h"

#include "controls/Tool.h"

namespace {

constexpr int openingMs = 2 * AnimationClass::DURATION;

} // namespace

ToolPanels::ToolPanels(const PublicVarsList& gLength) : m_animationcls(gLength) {}

void ToolPanels::openTool(Tool& tool, Transition transition) {
    m_animationcls.openEditorPresets(std::move(transition));
    m_tool = &tool;
    m_strip = {};
    m_toolEntry.start(openingMs, [this] { enterTool(); });
    emit changed();
}

void ToolPanels::closeTool(Transition transition) {
    // A pending `enterTool` would otherwise run with `m_tool` null.
    m_toolEntry.cancel();
    m_tool = nullptr;
    m_strip = {};
    if (isSettingsOpened())
        closeSettings({.callback = [this, transition] { m_animationcls.backToEditorPresets(transition); }});
    else
        m_animationcls.backToEditorPresets(std::move(transition));
    emit changed();
}

void ToolPanels::openSettings(SettingsPanel panel, Transition transition) {
    m_animationcls.openEditorSettingsContainer(panel.row.value_or(panelRowOf(panel.state)), std::move(transition));
    m_settingsState = panel.state;
    m_settings = {};
    // Controls that both panels share, such as the tab that asked for the change, stay in place meanwhile.
    if (m_headerControls != panel.headerControls)
        m_headerControls = {};
    m_settingsCommit.start(openingMs, [this, panel = std::move(panel)] { commitSettings(panel); });
    emit changed();
}

void ToolPanels::closeSettings(Transition transition) {
    m_settingsCommit.cancel();
    m_settingsState = SettingsState::Def;
    m_isAtSettingsLevel = false;
    m_settings = {};
    m_headerControls = {};
    emit changed();
    m_animationcls.backEditorSettingsContainer(std::move(transition));
}

void ToolPanels::enterTool() {
    m_strip = m_tool->strip();
    // Announces the strip before `viewShowHandler` runs, so bindings to it are already updated by
    // then.
    emit changed();
    emit toolEntered();
    m_tool->viewShowHandler();
}

void ToolPanels::commitSettings(const SettingsPanel& panel) {
    if (panel.commit)
        panel.commit();
    // Set only here, so a panel cancelled while opening from the tool strip never counts as the
    // settings level.
    m_isAtSettingsLevel = true;
    m_settings = panel.content;
    m_headerControls = panel.headerControls;
    emit changed();
}
