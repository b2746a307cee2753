#pragma once

#include "core/Shell.h"
#include "support/FakeDevice.h"
#include "support/StageDriver.h"

#include <gmock/gmock.h>

/// Notes the toasts and the busy indicator that it is asked for.
class NotingShell : public Shell {
public:
    ViewState currentState() const override { return ViewState::Voy; }
    void changeState(ViewState) override {}
    void applicationEnable(bool) override {}
    void openToast(const QString& message, Toast) override { toasts << message; }
    void openGeneralConfirmationPanel(const QString&, std::function<void(Answer)>) override {}
    void openProgressPanel(const QString&, Progress) override { isBusy = true; }
    void closeProcessPanel() override { isBusy = false; }
    void openGestureHelp(GestureHelp) override {}
    void openDashboard(DashboardOrigin) override {}
    void iRateManager() override {}

    QStringList toasts;
    bool isBusy = false;
};

/// A held clock, a shell and a folder that outlasts the devices made in it.
class AccountFixture : public testing::Test, public StageDriver {
protected:
    QTemporaryDir folder;
    NotingShell shell;
};
