#pragma once

#include "platform/Device.h"

class QQuickItem;
class Stage;
class SystemApps;

/// The device, provided by a Linux desktop. Its screens show on the stage, which must outlive it.
class DesktopDevice : public Device {
public:
    DesktopDevice(DeviceProfile profile, Stage& stage, Folders folders = Folders::standard());
    ~DesktopDevice() override;

    /// Brings the window forward and announces `invoke`: the application was launched again.
    void relaunch(const QStringList& arguments);

    ExtensionContext* extension(const QString& id) override;
    CredentialStore& credentials() override;
    void browseCameraRoll(const StatusReply& reply) override;
    void openSystemCamera(const StatusReply& reply) override;
    void openFileDialog(const StatusReply& reply) override;
    bool openAddress(const QUrl& address) override;
    void quit() override;
    std::optional<int> softKeyboardHeight() const override;

private:
    void installExtensions();
    void followKeyboardFocus();
    /// The field still holds the keyboard among what its pop-up shows, while something in front has it for now.
    bool isCovered(const QQuickItem& field) const;

    Stage& m_stage;
    std::unique_ptr<SystemApps> m_apps;
    std::map<QString, std::unique_ptr<ExtensionContext>> m_extensions;
    std::unique_ptr<CredentialStore> m_credentials;
    Delay m_focusCheck;
    QPointer<QQuickItem> m_typingInto;
    bool m_isTyping = false;
};
