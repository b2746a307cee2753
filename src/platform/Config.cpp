/*
 * Turns the INI file into a Config and builds https addresses on its two hosts. Both address
 * methods go through one helper, so an unset host gives an empty QUrl instead of an address
 * without a host.
 */
#include "platform/Config.h"

#include "platform/IniFile.h"

namespace {

QUrl addressOn(const QString& host, const QString& path) {
    if (host.isEmpty())
        return {};
    return QUrl("https://" + host + "/").resolved(QUrl(path));
}

} // namespace

Config Config::read(const QString& iniFile) {
    const IniFile file(iniFile);
    return {.webHost = file.text("hosts/web"),
            .uploadHost = file.text("hosts/upload"),
            .extraCertificate = file.path("hosts/certificate"),
            .androidAnalyticsId = file.text("analytics/android"),
            .iosAnalyticsId = file.text("analytics/ios"),
            .socialApplicationId = file.text("social/applicationId"),
            .productLink = file.text("links/product"),
            .iosStoreLink = file.text("links/iosStore"),
            .androidStoreLink = file.text("links/androidStore"),
            .amazonStoreLink = file.text("links/amazonStore"),
            .promotedAppLink = file.text("links/promotedApp")};
}

QUrl Config::webUrl(const QString& path) const {
    return addressOn(webHost, path);
}

QUrl Config::uploadUrl(const QString& path) const {
    return addressOn(uploadHost, path);
}
