/*
 * Leads the user from the start screen to a photo or to the collage, and brings the screen back
 * when no photo comes. Choices run through takesChoice(), then switch the view and slide the menu
 * out before the pop-up closes. Photo paths meet in pickerOpened(), which shows the editor, and
 * end in one of the two upload handlers. Those act only while m_awaitsPhoto is set, so it must be
 * set before an upload starts. Delays and the menu slide overlap, which is why m_isClosing,
 * m_leadsToCollage and m_switchStep are checked or cleared along the way.
 */
#include "dashboard/Dashboard.h"

#include "account/FeedGetAndPost.h"
#include "core/Analytics.h"
#include "core/Settings.h"
#include "photo/History.h"
#include "photo/Upload.h"
#include "platform/Device.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Milliseconds for the menu slide, and also for the waits after opening and after choosing the
// collage.
constexpr int DURATION = 200;

// Build switches: which picker a new photo comes from.
constexpr bool DESKTOP_FILE_SELECTING = false;
// Matters only on iOS, and only while DESKTOP_FILE_SELECTING is off, since pickPhoto() tests that
// first.
constexpr bool IOS_NATIVE_PICKER = true;

} // namespace

Dashboard::Dashboard(Services& services, History& history, Upload& upload, FeedGetAndPost& zvFeeds,
                     FacebookNative& facebook, DropGuard& dropGuard)
    : PopUp(services.stage, "Dashboard/DashboardView"), m_services(services), m_history(history), m_upload(upload),
      m_zvFeeds(zvFeeds), m_facebook(facebook), m_dropGuard(dropGuard) {
    connect(this, &PopUp::closed, this, &Dashboard::closeSettingsPanel);
    connect(&zvFeeds, &FeedGetAndPost::accountChanged, this, &Dashboard::accountChanged);
    connect(&upload, &Upload::upload_complate, this, &Dashboard::uploadComplateHandler);
    connect(&upload, &Upload::upload_cancel, this, &Dashboard::uploadCancelHandler);
}

HostedView Dashboard::settingsPanel() const {
    return m_settingsPanel ? HostedView{"Dashboard/settings/SettingsScreenView", m_settingsPanel.get()} : HostedView();
}

bool Dashboard::isSignedIn() const {
    return m_zvFeeds.isSignedIn();
}

// A closing slide may still be under way, so its flags are reset here. With m_isClosing left set,
// takesChoice() would refuse the choices and beforeClose() would return at once.
void Dashboard::openFrom(DashboardOrigin origin) {
    m_timeline.stop();
    m_isClosing = false;
    m_leadsToCollage = false;
    m_isOpenedFromEditor = origin == DashboardOrigin::View;
    emit originChanged();
    open();
    m_services.analytics.GaTackerPageView("DASHBOARD");
    m_nextStep.start(DURATION, [this] { afterOpening(); });
}

void Dashboard::afterOpening() {
    // Stays set from the first completed opening on. From then handOver() takes a picture at once
    // instead of leaving it for this method.
    m_isCommittedProperties = true;
    if (m_pendingStartRequest.isEmpty())
        afterOpenAnimation();
    else
        takeStartRequest();
}

void Dashboard::afterOpenAnimation() {
    slideMenu(1);
    emit topMenuWanted(!m_isOpenedFromEditor);
    after(this, 1, [this] { askForPermissions(); });
}

// Does nothing when the screen is closed or already closing, so callers need not check first.
void Dashboard::beforeClose() {
    if (!isOpen() || m_isClosing)
        return;
    m_isClosing = true;
    m_nextStep.cancel();
    emit topMenuWanted(true);
    slideMenu(0, [this] {
        m_isClosing = false;
        close();
        // Read only when the slide has ended, because pickerOpened() may clear it meanwhile. A
        // photo that arrives during the slide thus keeps the history from being parked for the
        // collage.
        if (std::exchange(m_leadsToCollage, false)) {
            m_history.park();
            emit collageEntered();
        }
    });
}

void Dashboard::back() {
    if (m_settingsPanel)
        m_settingsPanel->backButton_clickHandler();
    else
        m_dropGuard.askBeforeDropping(Dropped::Everything, [this] { m_services.device.quit(); });
}

// Starts from where the menu is now, so that turning round midway does not jump: from 0.4 towards
// 0, a progress of 0.5 gives 0.2.
void Dashboard::slideMenu(double target, Clock::Task done) {
    const auto step = [this, from = m_menuShown, target](double progress) {
        m_menuShown = std::lerp(from, target, progress);
        emit menuMoved();
    };
    m_timeline.start(DURATION, QEasingCurve::OutQuad, step, std::move(done));
}

void Dashboard::askForPermissions() {
    if (!m_services.settings.facts().IS_LOLLYPOP)
        return;
    const QuzoGallery& gallery = m_services.device.gallery();
    QStringList missing{"android.permission.WRITE_EXTERNAL_STORAGE", "android.permission.ACCESS_NETWORK_STATE",
                        "android.permission.INTERNET"};
    missing.removeIf([&](const QString& permission) { return gallery.checkPermission(permission); });
    if (!missing.isEmpty())
        gallery.requestPermissions(missing);
}

// Refuses a second choice during the closing slide, and during the wait between choosing the
// collage and that slide.
bool Dashboard::takesChoice() const {
    return !m_isClosing && !m_leadsToCollage;
}

void Dashboard::editorClick() {
    if (!takesChoice())
        return;
    if (m_services.shell.currentState() == ViewState::Collage)
        emit collageLeft();

    // Work in the history comes first, then the stored photo, and the gallery only when there is
    // neither. A history without a displayed bitmap runs its current action again.
    if (!m_history.historyList().empty()) {
        pickerOpened();
        if (m_history.displayedBitmapData().isNull())
            m_history.changeHistoryAction(m_history.currentAction());
    } else if (!m_services.settings.currentUploadedFile().isEmpty()) {
        reopenStoredPhoto();
    } else {
        pickFromGallery();
    }
}

void Dashboard::collageClick() {
    if (!takesChoice())
        return;
    m_leadsToCollage = true;
    if (m_services.shell.currentState() == ViewState::Collage) {
        beforeClose();
        return;
    }
    // The collage is switched to first and the screen closes 200 ms later, so the new view is
    // already beneath when the menu slides away.
    m_services.shell.changeState(ViewState::Collage);
    m_nextStep.start(DURATION, [this] { beforeClose(); });
}

void Dashboard::backgroundClick() {
    // Beneath the screen's own background there is no view to go back to.
    if (m_isOpenedFromEditor)
        beforeClose();
}

void Dashboard::settingsClick() {
    if (!takesChoice() || m_settingsPanel)
        return;
    m_settingsPanel = makeLater<SettingsScreen>(m_services, m_zvFeeds, m_facebook, m_dropGuard);
    connect(m_settingsPanel.get(), &SettingsScreen::closeSettingsPanel, this, &Dashboard::closeSettingsPanel);
    connect(m_settingsPanel.get(), &SettingsScreen::resolutionChanged, this, &Dashboard::dropPhoto);
    emit settingsPanelChanged();
}

void Dashboard::closeSettingsPanel() {
    // Let go of only after the signal, so that its view goes first.
    if (const auto panel = std::move(m_settingsPanel))
        emit settingsPanelChanged();
}

// With the history gone, the editor beneath has nothing to go back to. Clearing
// m_isOpenedFromEditor stops backgroundClick() from closing the screen over it.
void Dashboard::dropPhoto() {
    m_history.clearHistory();
    if (m_services.shell.currentState() != ViewState::PhotoEditor)
        return;
    m_isOpenedFromEditor = false;
    emit originChanged();
    emit topMenuWanted(true);
}

void Dashboard::signInClick() {
    if (takesChoice())
        m_services.shell.loginPanelListener();
}

void Dashboard::pickFromGallery() {
    m_services.analytics.GaTrackerEvent("DASHBOARD", "UPLOAD", "CAMERAROLL");
    pickPhoto();
}

// The editor appears 500 ms after the picker is asked for, unless the upload ends sooner. The
// handlers then cancel this wait, either directly or through pickerOpened().
void Dashboard::pickPhoto() {
    beforeClose();
    m_awaitsPhoto = true;
    m_switchStep.start(500, [this] { pickerOpened(); });
    if (DESKTOP_FILE_SELECTING)
        m_upload.desktopFile();
    else if (!m_services.device.profile().isIOS())
        m_upload.browseNative();
    else if (IOS_NATIVE_PICKER)
        m_upload.browseNativeIOS();
    else
        m_upload.browse();
}

void Dashboard::reopenStoredPhoto() {
    m_services.analytics.GaTrackerEvent("DASHBOARD", "UPLOAD", "HISTORY_PATH");
    m_awaitsPhoto = true;
    pickerOpened();

    const QString stored = m_services.settings.currentUploadedFile();
    // On iOS the stored path only tells that there is a photo; the file read is the working copy
    // in the documents folder. Elsewhere a path containing ".dng" goes through a copy first, and
    // the stored path is cleared before that copy is read.
    if (m_services.device.profile().isIOS())
        readStoredFile(QDir(m_services.device.folders().documents).filePath(IosPhotoPicker::workingCopy));
    else if (!stored.contains(".dng", Qt::CaseInsensitive))
        readStoredFile(stored);
    else
        m_upload.startAndroidNativeItemForAdd(stored, [this](const QString& copy) {
            m_services.settings.saveToCurrentUploadedPath({});
            readStoredFile(copy);
        });
}

void Dashboard::readStoredFile(const QString& path) {
    if (QFileInfo::exists(path)) {
        m_upload.readFile(path);
    } else {
        // The file has gone, so its path is forgotten; otherwise the next click on the editor
        // would try it again.
        m_services.settings.saveToCurrentUploadedPath({});
        pickFromGallery();
    }
}

// Before the first opening is complete the path waits under a busy indicator, and a later path
// replaces it.
void Dashboard::handOver(const QString& path) {
    m_pendingStartRequest = path;
    if (m_isCommittedProperties)
        takeStartRequest();
    else
        m_services.shell.openProgressPanel(qtTrId("fetching_image"));
}

void Dashboard::takeStartRequest() {
    pickerOpened();
    // The path is taken out of m_pendingStartRequest when the task is made, not when it runs, so a
    // later opening does not take it again. The 300 ms outlast the menu's 200 ms slide.
    m_handOver.start(300, [this, path = std::exchange(m_pendingStartRequest, {})] {
        m_services.analytics.GaTrackerEvent("UPLOAD", "UPLOAD_TYPE", "EXTERNAL");
        m_awaitsPhoto = true;
        m_upload.androidQuzCustomGalleryStatusHandler(path);
    });
}

void Dashboard::pickerOpened() {
    // The switch happens now, so the delayed one from pickPhoto() must not repeat it.
    m_switchStep.cancel();
    m_leadsToCollage = false;
    m_services.shell.changeState(ViewState::PhotoEditor);
    beforeClose();
}

void Dashboard::uploadComplateHandler() {
    if (!std::exchange(m_awaitsPhoto, false))
        return;
    // A photo may come before the switch: after 300 ms, say, the 500 ms wait is still running and
    // the editor is shown at once.
    if (m_switchStep.isRunning() || isOpen() || m_services.shell.currentState() != ViewState::PhotoEditor)
        pickerOpened();
    m_services.shell.openGestureHelp(GestureHelp::Zoom);
}

void Dashboard::uploadCancelHandler() {
    if (!std::exchange(m_awaitsPhoto, false))
        return;
    m_switchStep.cancel();
    m_services.shell.closeProcessPanel();
    // Without a photo in the editor the user would be left before an empty view, so the start
    // screen returns. With one, they stay at it.
    if (m_services.shell.currentState() != ViewState::PhotoEditor || m_history.displayedBitmapData().isNull())
        openFrom(DashboardOrigin::Start);
}
