#pragma once

#include "desktop/DesktopDevice.h"
#include "desktop/credentials/SealedCredentials.h"

class StageDriver;

/// The real desktop device, shut off from the desktop around it: private folders, no keyring, no viewer, and no
/// quitting unless a journey asks for the real way out.
/// Its calls can be watched and made to go wrong. It has the storage permission unless the store says otherwise.
class TestDevice : public DesktopDevice {
public:
    enum class Fault { Error, Silence };

    TestDevice(DeviceProfile profile, Stage& stage, const Folders& folders);
    ~TestDevice() override;

    ExtensionContext* extension(const QString& id) override;
    CredentialStore& credentials() override { return m_credentials; }
    bool openAddress(const QUrl& address) override;
    void quit() override;

    /// The arguments of every call of that name so far, such as "trackEvent".
    QList<QVariantList> callsOf(const QString& name) const { return m_calls.value(name); }
    /// The path of every picture in the gallery and its albums, oldest first.
    QStringList galleryFiles() const;

    /// By the call's name, such as "saveBitmapData".
    QHash<QString, Fault> faults;
    /// The answers to calls of these names wait until `answerHeldCalls`, as a slow device's do.
    QStringList heldCalls;
    void answerHeldCalls();
    /// The ids of extensions that cannot be opened.
    QStringList missingExtensions;
    QList<QUrl> openedAddresses;
    bool canOpenAddresses = true;
    bool hasQuit = false;
    /// Quitting then ends the event loop as it ends the program's.
    bool quitsForReal = false;

private:
    class Watched;

    SealedCredentials m_credentials;
    std::map<QString, std::unique_ptr<Watched>> m_watched;
    QHash<QString, QList<QVariantList>> m_calls;
    std::vector<std::function<void()>> m_heldAnswers;
};

/// In an open picker of either platform: taps the tiles of these files in order, and confirms where that is asked.
void pickPhotos(StageDriver& driver, const QStringList& fileNames);
