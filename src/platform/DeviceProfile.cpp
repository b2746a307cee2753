/*
 * Produces device profiles, either built in or read from an INI file. A file starts from the
 * built-in profile that its "platform" key chooses, desktop if there is none, and its other keys
 * then replace single values. A value that fails a check ends the reading with an exception, so no
 * half-read profile is returned.
 */
#include "platform/DeviceProfile.h"

#include "platform/IniFile.h"

#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QSysInfo>
#include <stdexcept>
#include <unistd.h>

namespace {

// 64 bits wide, so that products such as 2048 * megabyte, which is 2147483648, do not overflow an
// int.
constexpr qint64 megabyte = 1 << 20;

[[noreturn]] void refuse(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

// An absent key gives the fallback, but an unknown value is refused. The file's text is lowered
// before the lookup, so the keys of `choices` must be lower case. The result is a copy, since
// callers pass temporary maps.
template <typename Value>
Value choice(const IniFile& file, const QString& key, const QMap<QString, Value>& choices, const Value& fallback) {
    if (!file.contains(key))
        return fallback;
    const auto chosen = choices.find(file.text(key).toLower());
    if (chosen == choices.end())
        refuse(QString("The profile's \"%1\" must be one of: %2").arg(key, choices.keys().join(", ")));
    return *chosen;
}

bool flag(const IniFile& file, const QString& key, bool fallback) {
    return choice<bool>(file, key, {{"true", true}, {"false", false}}, fallback);
}

// The fallback goes through the same conversion and check as a value from the file, so it must
// itself be at least `least`.
int number(const IniFile& file, const QString& key, int least, int fallback) {
    bool isNumber = false;
    const int value = file.text(key, QString::number(fallback)).toInt(&isNumber);
    if (!isNumber || value < least)
        refuse(QString("The profile's \"%1\" must be a whole number from %2").arg(key).arg(least));
    return value;
}

QMap<QString, DeviceProfile> builtInProfiles() {
    return {
        {"desktop", DeviceProfile::desktop()}, {"android", DeviceProfile::android()}, {"ios", DeviceProfile::ios()}};
}

DeviceProfile readProfile(const IniFile& file) {
    using Market = DeviceProfile::Market;
    DeviceProfile profile = choice(file, "platform", builtInProfiles(), DeviceProfile::desktop());
    profile.osDescription = file.text("osDescription", profile.osDescription);
    profile.osVersion = file.text("osVersion", profile.osVersion);
    profile.model = file.text("model", profile.model);
    // Read only when present, as the fallback of -1 would otherwise wipe out the built-in amount.
    // The maximum brings -1 MB, which is -1048576 bytes, back to the -1 that means unknown.
    if (file.contains("memoryMB"))
        profile.totalMemory = std::max<qint64>(-1, number(file, "memoryMB", -1, -1) * megabyte);
    profile.screenSize = {number(file, "screenWidth", 1, profile.screenSize.width()),
                          number(file, "screenHeight", 1, profile.screenSize.height())};
    profile.dpi = number(file, "dpi", 1, profile.dpi);
    if (file.contains("languages"))
        profile.languages = file.list("languages");
    profile.market = choice<Market>(
        file, "market", {{"own", Market::Own}, {"amazon", Market::Amazon}, {"norate", Market::NoRate}}, profile.market);
    profile.hasCamera = flag(file, "camera", profile.hasCamera);
    // This path, the outbox and the social account need no fallback, because no built-in profile
    // sets them.
    profile.cameraPicture = file.path("cameraPicture");
    profile.allowsPhotoAccess = flag(file, "photoAccess", profile.allowsPhotoAccess);
    profile.outbox = file.path("outbox");
    profile.socialAccount = {file.text("social/id"), file.text("social/email"), file.text("social/name"),
                             file.text("social/gender")};
    return profile;
}

} // namespace

DeviceProfile DeviceProfile::desktop() {
    return {.osDescription = QSysInfo::prettyProductName(),
            .osVersion = "4.4.4",
            .totalMemory = qint64{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE),
            .languages = QLocale::system().uiLanguages()};
}

DeviceProfile DeviceProfile::android() {
    return {.osDescription = "Linux 3.18.31",
            .osVersion = "7.1.1",
            .totalMemory = 2048 * megabyte,
            .screenSize = {720, 1280},
            .dpi = 320};
}

// Screen size and density are left to the defaults of the struct, 640 by 1136 at 326 dpi.
DeviceProfile DeviceProfile::ios() {
    return {.platform = Platform::IOS,
            .osDescription = "iPhone OS 12.4 iPhone8,4",
            .osVersion = "12.4.0",
            .model = "SE",
            .totalMemory = 2048 * megabyte};
}

DeviceProfile DeviceProfile::named(const QString& nameOrFile) {
    // Built-in names are matched first and by exact case, so a file called "ios" in the working
    // directory needs a path such as "./ios".
    if (const auto builtIn = builtInProfiles(); builtIn.contains(nameOrFile))
        return builtIn.value(nameOrFile);
    if (const QFileInfo file(nameOrFile); !file.isFile() || !file.isReadable())
        refuse(QString("The device profile \"%1\" cannot be read").arg(nameOrFile));
    return readProfile(IniFile(nameOrFile));
}

bool DeviceProfile::isKindle() const {
    static const QStringList tablets{"KFAPWA", "KFAPWI", "KFTHWA", "KFTHWI", "KFSOWI"};
    // The model must match exactly, case included, and the market must be Amazon as well: "KFTHWI"
    // with market Own gives false.
    return !isIOS() && market == Market::Amazon && tablets.contains(model);
}
