#pragma once

#include "platform/ExtensionWrapper.h"

#include <QJsonObject>

/// The social network's SDK. A device without an account has none (`isAvailable`), and every call is answered "ERROR".
class SocialSdk : public ExtensionWrapper {
public:
    static constexpr QLatin1String id{"com.zolvani.socialsdk"};
    /// The outcomes of the photo-share dialog, besides "ERROR".
    static constexpr QLatin1String completed{"COMPLETED"};
    static constexpr QLatin1String cancelled{"CANCELLED"};

    explicit SocialSdk(ExtensionBridge& bridge) : ExtensionWrapper(bridge, id) {}

    /// iOS: other calls may follow at once.
    void initialise(const QString& applicationId, const QString& urlSchemeSuffix) const;
    /// Android: no other call may come before the answer "OK".
    void initialise(const QString& applicationId, const StatusReply& ready) const;
    void switchLoggingOff() const { call("setLogging", {false}); }
    void useAutomaticShareDialog() const { call("setShareDialogMode", {"AUTOMATIC"}); }
    void useNativeLogInWithWebFallBack() const { call("setLogInBehaviour", {"NATIVE_WITH_FALLBACK"}); }

    /// Shows the consent screen, for as long as the user takes. Answers "OK", "CANCEL" or "ERROR".
    void logInWithReadPermissions(const QStringList& permissions, const StatusReply& reply) const;
    void logOut() const { call("logOut"); }
    /// Empty while nobody is logged in.
    QString accessToken() const { return call("accessToken").toString(); }
    /// A GET from the graph service. The record is empty when the request fails or its answer is no JSON.
    void graphRequest(const QString& path, const QVariantMap& parameters, const Reply<QJsonObject>& reply) const;

    /// Shows the photo-share dialog. On Android it takes a picture with red and blue swapped.
    void sharePhoto(const QImage& picture, const StatusReply& reply) const { ask("sharePhoto", {picture}, reply); }
    /// iOS: lets go of the SDK's resources; it stays usable.
    void release() const { call("release", {false}); }
};
