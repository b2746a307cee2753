/*
 * Stands in for the application's shell in tests by recording toasts, the busy state and the input
 * state in public fields, and by ignoring most other requests. Nothing is shown, so a test reads
 * the fields after the code under test has run.
 */
#pragma once

#include "core/Shell.h"

#include <QStringList>

/// Notes the toasts by their texts' ids, the busy indicator and the input that it is asked for.
class NotingShell : public Shell {
public:
    ViewState currentState() const override { return ViewState::Voy; }
    void changeState(ViewState) override {}
    void applicationEnable(bool enabled) override { takesInput = enabled; }
    void openToast(const char* id, const QStringList&) override { toasts << id; }
    void openGeneralConfirmationPanel(const QString&, std::function<void(Answer)>) override {}
    // Runs the continuation before returning, since no question is ever open here.
    void afterQuestions(const QObject*, std::function<void()> then) override { then(); }
    void openProgressPanel(const QString&, Progress) override { isBusy = true; }
    void closeProcessPanel() override { isBusy = false; }
    void openKeyboardPanel(TextEntry) override {}
    void openGestureHelp(GestureHelp) override {}
    void openDashboard(DashboardOrigin) override {}
    void loginPanelListener() override {}
    void iRateManager() override {}

    QStringList toasts;
    // A plain flag, not a count: one close ends any number of opens.
    bool isBusy = false;
    bool takesInput = true;
};
