#pragma once

#include "platform/CredentialStore.h"
#include "platform/Device.h"

#include <QTemporaryDir>

/// Keeps secrets in memory.
class FakeCredentials : public CredentialStore {
public:
    void read(const QString& name, const Reply<QString>& reply) override { reply(secrets.value(name)); }
    void write(const QString& name, const QString& secret) override { secrets[name] = secret; }
    void erase(const QString& name) override { secrets.remove(name); }

    QMap<QString, QString> secrets;
};

/// A device without screens, for tests of one class: it records every call and leaves the answers to the test.
class FakeDevice : private QTemporaryDir, public Device, public ExtensionContext {
public:
    struct Call {
        QString name;
        QVariantList arguments;
        Answer answer;
    };

    /// Its folders are its own, unless `root` names a folder to keep them in.
    explicit FakeDevice(DeviceProfile profile = DeviceProfile::android(), const QString& root = {})
        : Device(std::move(profile), Folders::below(root.isEmpty() ? path() : root)) {}

    ExtensionContext* extension(const QString&) override { return hasExtensions ? this : nullptr; }
    QVariant call(const QString& name, const QVariantList& arguments, const Answer& answer) override {
        calls.append({name, arguments, answer});
        return values.value(name);
    }

    FakeCredentials& credentials() override { return m_credentials; }
    void browseCameraRoll(const StatusReply& reply) override { call("browseCameraRoll", {}, reply); }
    void openSystemCamera(const StatusReply& reply) override { call("openSystemCamera", {}, reply); }
    void openFileDialog(const StatusReply& reply) override { call("openFileDialog", {}, reply); }
    bool openAddress(const QUrl& address) override { return call("openAddress", {address}, {}).toBool(); }
    void quit() override { call("quit", {}, {}); }
    std::optional<int> softKeyboardHeight() const override { return {}; }

    /// Throws when no call of that name was made.
    Call lastCall(const QString& name) const {
        const auto made = std::ranges::find(calls.rbegin(), calls.rend(), name, &Call::name);
        if (made == calls.rend())
            throw std::logic_error("The device was never asked for " + name.toStdString());
        return *made;
    }

    bool hasExtensions = true;
    /// What the calls that return at once give, by the call's name.
    QVariantMap values;
    QList<Call> calls;

private:
    FakeCredentials m_credentials;
};
