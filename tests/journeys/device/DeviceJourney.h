#pragma once

#include "support/Pictures.h"
#include "support/StageDriver.h"
#include "support/TestDevice.h"

#include <QTemporaryDir>
#include <optional>

/// The desktop device on a stage of its own, with the test in the application's place.
class DeviceJourney : public testing::Test, public StageDriver {
protected:
    ~DeviceJourney() override;

    void start(const DeviceProfile& profile = DeviceProfile::desktop());
    /// A profile with Instagram, a social account and a camera that sees `quarters` of 800 x 600.
    DeviceProfile equipped(DeviceProfile profile);

    /// Writes a photo below the pictures folder and returns its path.
    QString addPhoto(const QString& name, const Image& photo = quarters({400, 300}));
    static Image photoAt(const QString& path) { return Image::fromQImage(QImage(path)); }

    /// Collects what the device answers.
    StatusReply reply();
    /// The one answer that has come since the last was taken; fails the test when there are more or none.
    StatusEvent answer();

    QTemporaryDir root;
    const Folders folders = Folders::below(root.path());
    std::optional<Stage> stage;
    std::optional<TestDevice> device;
    QList<StatusEvent> answers;
};
