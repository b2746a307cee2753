#pragma once

#include "platform/Folders.h"
#include "support/Pictures.h"
#include "support/StageDriver.h"
#include "support/TestDevice.h"

#include <QTemporaryDir>

class History;
class NewSmartPhone;
class Settings;
class Shell;

/// The whole application on a device with private folders, used by touch. A phone's profile is driven by a finger and
/// the desktop's by the mouse. An exception that reaches the event loop fails the test.
class Journey : public testing::Test, public StageDriver {
public:
    Journey();
    ~Journey() override;

    /// The desktop's profile, without what differs from one machine to the next.
    static DeviceProfile desktop();

    /// Starts the application, or starts it again with its files as they are, and waits for the start screen.
    void start(const DeviceProfile& profile = desktop());
    void restart();
    /// The same without waiting.
    void launch(const DeviceProfile& profile);

    /// Writes a picture into the device's gallery, in the format that its name gives, and returns its path.
    QString putInGallery(const Image& image, const QString& fileName) const;
    /// Writes a file into the device's gallery as it is, and returns its path.
    QString putInGallery(const QByteArray& file, const QString& fileName) const;
    /// Picks a new photo from the start screen or the editor. Starts the application if it is not running.
    void openPhoto(const Image& photo);
    /// The same with a file that is in the gallery.
    void openFromGallery(const QString& fileName);
    /// Saves the editor's photo or the collage, closes what that brings up and reads the file back.
    Image saveToGallery();
    /// The same, giving the saved file's path.
    QString saveFileToGallery();
    /// Writes zolvani.ini for the next start.
    void configure(const QString& text) const;

    /// The window manager's close, as the window gets it while the program runs.
    void closeWindow();
    /// Runs the program's event loop with the real device's quit, as the program runs it, and does what `user` does
    /// in it. True when the loop has ended by the quit; a loop that is still running a while after is ended here.
    bool quitsForReal(const std::function<void()>& user);

    NewSmartPhone& app() { return *m_app; }
    Shell& shell();
    History& history();
    Settings& settings();
    TestDevice& device() { return *m_device; }
    Stage& stage() { return *m_stage; }
    const Folders& folders() const { return m_folders; }

    /// Set before the start. Otherwise the help screens count as seen.
    bool showsHelp = false;
    bool expectsUncaughtErrors = false;

private:
    void quit();

    QTemporaryDir m_root;
    Folders m_folders;
    std::unique_ptr<Stage> m_stage;
    std::unique_ptr<TestDevice> m_device;
    std::unique_ptr<NewSmartPhone> m_app;
    int m_photoCount = 0;
};

/// For `TEST_P`: derive a fixture from this and instantiate it with `bothPlatforms()` and `platformName`.
class JourneyOnBothPlatforms : public Journey, public testing::WithParamInterface<DeviceProfile::Platform> {
public:
    static bool isIOS() { return GetParam() == DeviceProfile::Platform::IOS; }
    static DeviceProfile profile() { return isIOS() ? DeviceProfile::ios() : DeviceProfile::android(); }
};

inline auto bothPlatforms() {
    return testing::Values(DeviceProfile::Platform::Android, DeviceProfile::Platform::IOS);
}

inline std::string platformName(const testing::TestParamInfo<DeviceProfile::Platform>& info) {
    return info.param == DeviceProfile::Platform::IOS ? "IOS" : "Android";
}
