#pragma once

#include <QSize>
#include <QStringList>

/// The facts of the device that the application runs as.
struct DeviceProfile {
    enum class Platform { Android, IOS };
    /// The store variant: the platform's own store, the other store, or none that asks for a rating.
    enum class Market { Own, Amazon, NoRate };

    /// The user of the social network, as its graph service knows them. An empty field is absent there.
    struct SocialAccount {
        QString id;
        QString email;
        QString name;
        QString gender;
    };

    /// This computer: the Android branch below version 5, with the real memory and languages.
    static DeviceProfile desktop();
    /// A phone with Android 5 or later.
    static DeviceProfile android();
    static DeviceProfile ios();
    /// "desktop", "android", "ios" or the path of an INI file. Throws std::runtime_error when it cannot be used.
    static DeviceProfile named(const QString& nameOrFile);

    bool isIOS() const { return platform == Platform::IOS; }
    /// "IOS" or "Android".
    QString APP_TYPE() const { return isIOS() ? "IOS" : "Android"; }
    /// One of the other store's own tablets, in the build for that store.
    bool isKindle() const;

    Platform platform = Platform::Android;
    QString osDescription;
    /// As "major.minor.patch".
    QString osVersion;
    /// The Android model ("KFTHWI") or the iOS device generation ("4S").
    QString model;
    /// In bytes; -1 when the device cannot tell.
    qint64 totalMemory = -1;
    QSize screenSize{640, 1136};
    int dpi = 326;
    /// The preferred languages in order, written like "pt-BR". The first is the device's language.
    QStringList languages{"en-US"};
    Market market = Market::Own;

    bool hasCamera = true;
    /// The file that the camera sees. Without one the pickers offer no camera.
    QString cameraPicture;
    /// False when the user has refused the iOS picker access to the photos.
    bool allowsPhotoAccess = true;

    /// Where Instagram and the social network put what is shared with them. Without it neither is installed.
    QString outbox;
    /// Without an id the device has no social SDK.
    SocialAccount socialAccount;
};
