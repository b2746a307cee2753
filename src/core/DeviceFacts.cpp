/*
 * Derives the history length and first resolution preset from memory on Android and from the model
 * on iOS. A missing camera then overrides the preset on either platform.
 */
#include "core/DeviceFacts.h"

#include "platform/Device.h"
#include "raster/Rounding.h"

#include <QMap>

DeviceFacts DeviceFacts::read(const Device& device) {
    const IosSettings& ios = device.iosSettings();
    const QuzoGallery& android = device.gallery();
    DeviceFacts facts = device.profile().isIOS() ? ofIOS(ios.getDeviceName(), ios.isHardwareBeForeIphoneFive())
                                                 : ofAndroid(android.getOsVersion(), android.getTotalMemory());
    if (!device.profile().hasCamera)
        facts.firstDpi = "2MP";
    return facts;
}

DeviceFacts DeviceFacts::ofAndroid(const QString& osVersion, qint64 totalMemory) {
    // An unknown size of -1 rounds to 0 megabytes, which gives one history step and leaves the
    // default preset.
    const int megabytes = roundHalfUp(static_cast<double>(totalMemory) / 1048576);
    // Only the first two parts count: "4.4.2" is read as 4.4 and fails, "5.0.1" as 5.0 and passes.
    DeviceFacts facts{.IS_LOLLYPOP = osVersion.section('.', 0, 1).toDouble() > 4.9,
                      .historyLength = megabytes < 750    ? 1
                                       : megabytes < 1500 ? 2
                                                          : 3};
    if (megabytes > 512)
        facts.firstDpi = megabytes < 850 ? "3MP" : megabytes < 1000 ? "4MP" : "5MP";
    return facts;
}

DeviceFacts DeviceFacts::ofIOS(const QString& deviceName, bool isHardwareBeForeIphoneFive) {
    static const QMap<QString, QString> presets{{"", "2MP"},    {"1", "2MP"},  {"2", "2MP"},  {"3G", "2MP"},
                                                {"3GS", "2MP"}, {"4", "3MP"},  {"4G", "3MP"}, {"4S", "4MP"},
                                                {"5", "5MP"},   {"5s", "5MP"}, {"5c", "5MP"}};
    // A model that the table does not list gets the largest preset.
    return {.historyLength = isHardwareBeForeIphoneFive ? 3 : 2, .firstDpi = presets.value(deviceName, "12MP")};
}
