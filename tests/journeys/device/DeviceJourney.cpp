/*
 * Builds a stage and a device for one test and gathers the device's answers. start() makes the
 * stage from the profile and then the device on that stage. reply() hands out a receiver that
 * appends to a shared list, and answer() lets the stage settle, checks that exactly one event came
 * and empties the list, so a test has to take one answer before it waits for the next.
 */
#include "DeviceJourney.h"

#include "assets/Fonts.h"
#include "assets/Texts.h"

#include <QDir>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Zolvani_CorePlugin)
Q_IMPORT_QML_PLUGIN(Zolvani_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Zolvani_DesktopPlugin)

DeviceJourney::~DeviceJourney() {
    // Members are destroyed in reverse order, the answers and the device before the stage, so the
    // stage is cleared while both still exist.
    if (stage)
        stage->clear();
}

void DeviceJourney::start(const DeviceProfile& profile) {
    Texts::install("en_US");
    Fonts::load();
    // The device was built on the stage that emplace() is about to destroy, so it goes first when
    // a test starts twice.
    device.reset();
    stage.emplace(Stage::Screen{profile.screenSize, profile.dpi, profile.osDescription});
    device.emplace(profile, *stage, folders);
    drive(*stage);
    // The application takes no input while it waits for the device.
    stage->setInputEnabled(false);
}

DeviceProfile DeviceJourney::equipped(DeviceProfile profile) {
    profile.outbox = root.filePath("outbox");
    profile.socialAccount = {.id = "77", .name = "Ada Byron"};
    // The leading "../" puts the file beside the pictures folder, so the gallery does not list it
    // among the photos.
    profile.cameraPicture = addPhoto("../scene.png", quarters({800, 600}));
    return profile;
}

QString DeviceJourney::addPhoto(const QString& name, const Image& photo) {
    QString path = QDir::cleanPath(folders.pictures + '/' + name);
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(photo.toQImage().save(path));
    return path;
}

StatusReply DeviceJourney::reply() {
    return {&*stage, [this](const StatusEvent& status) { answers.append(status); }};
}

StatusEvent DeviceJourney::answer() {
    settle();
    EXPECT_EQ(answers.size(), 1);
    EXPECT_FALSE(stage->showsDeviceScreen());
    return std::exchange(answers, {}).value(0);
}
