#pragma once

#include "controls/AnimationClass.h"

class Tool;

/// The three levels at the bottom of the editor and the collage: the category list, one tool's strip, and that tool's
/// settings panel. It knows what is open and runs the transitions; `ToolPanelsView` shows it.
class ToolPanels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(AnimationClass* animationcls READ animationcls CONSTANT)
    Q_PROPERTY(bool isToolOpen READ isToolOpen NOTIFY changed)
    Q_PROPERTY(bool isSettingsOpened READ isSettingsOpened NOTIFY changed)
    Q_PROPERTY(HostedView strip MEMBER m_strip NOTIFY changed)
    Q_PROPERTY(HostedView settings MEMBER m_settings NOTIFY changed)
    Q_PROPERTY(HostedView headerControls MEMBER m_headerControls NOTIFY changed)

public:
    explicit ToolPanels(const PublicVarsList& gLength);

    AnimationClass* animationcls() { return &m_animationcls; }

    /// The tool that is open or opening, or null.
    Tool* tool() const { return m_tool; }
    bool isToolOpen() const { return m_tool != nullptr; }
    /// When the transition has ended the strip shows, "toolEntered" is sent and the tool's `viewShowHandler` runs.
    void openTool(Tool& tool, Transition transition = {});
    /// Back to the category list; an open settings panel closes first, with a transition of its own.
    void closeTool(Transition transition = {});

    /// The panel that is open or opening.
    SettingsState settingsState() const { return m_settingsState; }
    bool isSettingsOpened() const { return m_settingsState != SettingsState::Def; }
    /// From the moment that a panel has come into place until it closes, also while another replaces it.
    bool isAtSettingsLevel() const { return m_isAtSettingsLevel; }
    bool hasHeaderControls() const { return !m_headerControls.name.isEmpty(); }
    /// Shows the panel when the transition has ended. It replaces a panel that is open or opening.
    void openSettings(SettingsPanel panel, Transition transition = {});
    void closeSettings(Transition transition = {});
    /// A panel that is still opening stays empty.
    void cancelCommit() { m_settingsCommit.cancel(); }

signals:
    void changed();
    void toolEntered();

private:
    void enterTool();
    void commitSettings(const SettingsPanel& panel);

    AnimationClass m_animationcls;
    Tool* m_tool = nullptr;
    SettingsState m_settingsState = SettingsState::Def;
    bool m_isAtSettingsLevel = false;
    HostedView m_strip;
    HostedView m_settings;
    HostedView m_headerControls;
    Delay m_toolEntry;
    Delay m_settingsCommit;
};
