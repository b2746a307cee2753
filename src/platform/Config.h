#pragma once

#include <QUrl>

/// The hosts, ids and links of zolvani.ini. Whatever the file does not set is empty.
struct Config {
    static Config read(const QString& iniFile);

    /// An https address on the web host or the upload host; empty while that host is not set.
    QUrl webUrl(const QString& path) const;
    QUrl uploadUrl(const QString& path) const;

    /// [hosts] web, upload: a name with an optional port. certificate: a PEM file that is trusted besides the system's.
    QString webHost;
    QString uploadHost;
    QString extraCertificate;

    /// [analytics] android, ios
    QString androidAnalyticsId;
    QString iosAnalyticsId;
    /// [social] applicationId
    QString socialApplicationId;

    /// [links] product, iosStore, androidStore, amazonStore, promotedApp
    QUrl productLink;
    QUrl iosStoreLink;
    QUrl androidStoreLink;
    QUrl amazonStoreLink;
    QUrl promotedAppLink;
};
