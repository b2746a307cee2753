/*
 * Handles the three buttons of the top bar and decides when sharing is possible. Clearing and
 * saving end in signals, so the work itself is left to whoever listens, while home goes straight
 * to the shell.
 */
#include "collage/CollageTopMenu.h"

#include "collage/canvas/PhotoGrid.h"
#include "core/Analytics.h"
#include "core/Shell.h"

namespace {

constexpr int afterPickerMs = 300;

} // namespace

CollageTopMenu::CollageTopMenu(const Services& services, PhotoGrid& grid) : m_services(services), m_grid(grid) {
    connect(&grid.intake(), &PhotoIntake::pickerOpened, this, [this] { setShareEnabled(false); });
    connect(&grid.intake(), &PhotoIntake::pickerClosed, this,
            [this] { m_shareEnabling.start(afterPickerMs, [this] { setShareEnabled(true); }); });
}

void CollageTopMenu::backButton_clickHandler() {
    m_grid.putControlsAway();
    m_services.shell.openDashboard(DashboardOrigin::View);
    m_services.analytics.GaTrackerEvent("COLLAGE", "HOME_BUTTON", "CLICKED");
}

void CollageTopMenu::refreshButton_clickHandler() {
    m_grid.hideHandles();
    m_services.shell.openGeneralConfirmationPanel(qtTrId("are_you_sure_clear_collage"), [this](Answer answer) {
        if (answer == Answer::Ok)
            emit clearAllConfirmed();
    });
}

void CollageTopMenu::SaveButton_clickHandler() {
    m_grid.putControlsAway();
    emit saveMenuRequested();
    m_services.analytics.GaTrackerEvent("COLLAGE", "SAVE", "CLICKED");
}

void CollageTopMenu::setShareEnabled(bool enabled) {
    // Drops an enabling that is still waiting. If a picker reopens 100 ms after the last one
    // closed, the old delay would otherwise turn sharing on 200 ms later, with the picker open.
    m_shareEnabling.cancel();
    m_isShareEnabled = enabled;
    emit isShareEnabledChanged();
}
