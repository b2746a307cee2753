#pragma once

#include "platform/Config.h"
#include "platform/DeviceProfile.h"
#include "platform/Folders.h"
#include "platform/GATracker.h"
#include "platform/IosPhotoPicker.h"
#include "platform/IosSettings.h"
#include "platform/LocalStore.h"
#include "platform/QuzoGallery.h"
#include "platform/SocialSdk.h"
#include "platform/WebClient.h"

#include <map>
#include <optional>

class CredentialStore;

/// Everything that the application asks of the device it runs on.
class Device : public QObject, public ExtensionBridge {
    Q_OBJECT

public:
    Device(DeviceProfile profile, Folders folders);

    const DeviceProfile& profile() const { return m_profile; }
    const Folders& folders() const { return m_folders; }
    const Config& config() const { return m_config; }
    /// The application's page in the store that this build is for.
    QUrl storePage() const;

    /// Opened on first use, and the same object from then on.
    LocalStore& store(const QString& name);
    virtual CredentialStore& credentials() = 0;
    WebClient& web() { return m_web; }

    const QuzoGallery& gallery() const { return m_gallery; }
    const IosSettings& iosSettings() const { return m_iosSettings; }
    const IosPhotoPicker& iosPicker() const { return m_iosPicker; }
    const GATracker& tracker() const { return m_tracker; }
    const SocialSdk& socialSdk() const { return m_socialSdk; }

    /// The system's own pickers. Each answers "OK" with a file's path, "CANCEL" or "ERROR".
    virtual void browseCameraRoll(const StatusReply& reply) = 0;
    virtual void openSystemCamera(const StatusReply& reply) = 0;
    virtual void openFileDialog(const StatusReply& reply) = 0;

    /// Has the system open a web or store address. False when it cannot, as for an empty one.
    virtual bool openAddress(const QUrl& address) = 0;
    /// Ends the program, without asking anything more: the app has asked what it had to.
    virtual void quit() = 0;
    /// In screen pixels; none when it cannot be read.
    virtual std::optional<int> softKeyboardHeight() const = 0;

signals:
    /// The application was launched again, or with an address of its URL scheme.
    void invoke(const QStringList& arguments);
    /// A text field has taken the keyboard.
    void softKeyboardActivate();
    /// No text field has the keyboard any more.
    void softKeyboardDeactivate();

private:
    DeviceProfile m_profile;
    Folders m_folders;
    Config m_config;
    std::map<QString, LocalStore> m_stores;
    WebClient m_web;
    QuzoGallery m_gallery{*this};
    IosSettings m_iosSettings{*this};
    IosPhotoPicker m_iosPicker{*this};
    GATracker m_tracker;
    SocialSdk m_socialSdk{*this};
};
