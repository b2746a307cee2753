#pragma once

#include <QString>

class Device;

/// What the application concludes from the device's version, memory and model.
struct DeviceFacts {
    static DeviceFacts read(const Device& device);
    /// `totalMemory` is in bytes, or -1 when the device cannot tell.
    static DeviceFacts ofAndroid(const QString& osVersion, qint64 totalMemory);
    static DeviceFacts ofIOS(const QString& deviceName, bool isHardwareBeForeIphoneFive);

    /// Android 5 or later.
    bool IS_LOLLYPOP = false;
    /// How many steps the history keeps after the loaded photo.
    int historyLength = 3;
    /// The resolution preset of the first run.
    QString firstDpi = "2MP";
};
