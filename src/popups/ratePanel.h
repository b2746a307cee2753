#pragma once

#include "core/PopUp.h"

class Device;
class PromptCounters;
class Shell;

/// Asks for a rating in the store. Either button ends the asking for good; closing only puts it off.
class ratePanel : public PopUp {
    Q_OBJECT
    QML_NAMED_ELEMENT(RatePanel)
    QML_UNCREATABLE("")

public:
    ratePanel(Stage& stage, Device& device, PromptCounters& counters, Shell& shell);

    /// Says so when the store page cannot be opened; the asking ends all the same.
    Q_INVOKABLE void rate();
    Q_INVOKABLE void decline();
    Q_INVOKABLE void closeIt() { close(); }

private:
    Device& m_device;
    PromptCounters& m_counters;
    Shell& m_shell;
};
