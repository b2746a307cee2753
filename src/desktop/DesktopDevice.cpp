#include "desktop/DesktopDevice.h"

#include "desktop/SystemApps.h"
#include "desktop/credentials/KeyringCredentials.h"
#include "desktop/extensions/AnalyticsLog.h"
#include "desktop/extensions/AndroidExtension.h"
#include "desktop/extensions/IosPickerExtension.h"
#include "desktop/extensions/IosSettingsExtension.h"
#include "desktop/extensions/SocialExtension.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

DesktopDevice::DesktopDevice(DeviceProfile profile, Stage& stage, Folders folders)
    : Device(std::move(profile), std::move(folders)), m_stage(stage),
      m_apps(std::make_unique<SystemApps>(*this, stage)) {
    installExtensions();
    connect(&stage.window(), &QQuickWindow::activeFocusItemChanged, this,
            [this] { m_focusCheck.start(0, [this] { followKeyboardFocus(); }); });
}

DesktopDevice::~DesktopDevice() {
    m_stage.window().disconnect(this);
}

void DesktopDevice::installExtensions() {
    auto analytics = std::make_unique<AnalyticsLog>(folders().data + "/analytics.log");
    if (profile().isIOS()) {
        m_extensions[GATracker::iosId] = std::move(analytics);
        m_extensions[IosSettings::id] = std::make_unique<IosSettingsExtension>(*m_apps);
        m_extensions[IosPhotoPicker::id] = std::make_unique<IosPickerExtension>(*m_apps);
    } else {
        m_extensions[GATracker::androidId] = std::move(analytics);
        m_extensions[QuzoGallery::id] = std::make_unique<AndroidExtension>(*m_apps);
    }
    if (!profile().outbox.isEmpty() && !profile().socialAccount.id.isEmpty())
        m_extensions[SocialSdk::id] = std::make_unique<SocialExtension>(*m_apps);
}

void DesktopDevice::relaunch(const QStringList& arguments) {
    m_stage.window().raise();
    m_stage.window().requestActivate();
    emit invoke(arguments);
}

ExtensionContext* DesktopDevice::extension(const QString& id) {
    const auto found = m_extensions.find(id);
    return found == m_extensions.end() ? nullptr : found->second.get();
}

CredentialStore& DesktopDevice::credentials() {
    if (!m_credentials)
        m_credentials = std::make_unique<KeyringCredentials>(folders().data);
    return *m_credentials;
}

void DesktopDevice::browseCameraRoll(const StatusReply& reply) {
    m_apps->pickFile(folders().pictures, reply);
}

void DesktopDevice::openSystemCamera(const StatusReply& reply) {
    m_apps->shootToFile(reply);
}

void DesktopDevice::openFileDialog(const StatusReply& reply) {
    m_apps->pickFile(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), reply);
}

bool DesktopDevice::openAddress(const QUrl& address) {
    return !address.isEmpty() && QDesktopServices::openUrl(address);
}

// A plain quit would first ask every window to close, and the app's window refuses a close to ask about unsaved work
// itself: the question would come again, and the quit be given up. The app has asked before it gets here.
void DesktopDevice::quit() {
    QCoreApplication::exit(EXIT_SUCCESS);
}

std::optional<int> DesktopDevice::softKeyboardHeight() const {
    const QRectF keyboard = QGuiApplication::inputMethod()->keyboardRectangle();
    if (keyboard.isEmpty())
        return std::nullopt;
    return qRound(m_stage.topLayer()->mapRectFromScene(keyboard).height());
}

// With a real keyboard no soft one comes up, so the focus of a text field stands for it.
void DesktopDevice::followKeyboardFocus() {
    // Turning to another window takes the focus too, and must not end what is being typed.
    if (!m_stage.window().contentItem()->hasActiveFocus())
        return;
    QQuickItem* focus = m_stage.window().activeFocusItem();
    QQuickItem* field = focus && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) ? focus : nullptr;
    // A pop-up that comes in front takes the keyboard for as long as it shows, and the field gets it back: that is no
    // more the end of the typing than another window is.
    if (!field && m_typingInto && isCovered(*m_typingInto))
        return;
    const bool wasTyping = std::exchange(m_isTyping, field != nullptr);
    const bool isOtherField = std::exchange(m_typingInto, field) != field;
    if (field && isOtherField)
        emit softKeyboardActivate();
    else if (!field && wasTyping)
        emit softKeyboardDeactivate();
}

bool DesktopDevice::isCovered(const QQuickItem& field) const {
    return field.window() == &m_stage.window() && field.isVisible() && field.hasFocus();
}
