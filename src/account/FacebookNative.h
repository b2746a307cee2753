#pragma once

#include "account/SocialNetworkSession.h"
#include "platform/StatusEvent.h"

class Device;
class Shell;
class Stage;

/// The bridge to the social network's SDK, and the keeper of the sign-in there.
class FacebookNative : public QObject {
    Q_OBJECT

public:
    /// Takes up the sign-in of an earlier run.
    FacebookNative(Device& device, Shell& shell, const Stage& stage);

    const SocialNetworkSession& facebookService() const { return m_facebookService; }
    /// Keeps a sign-in, with its token in the credential storage. Nothing removes both.
    void setFacebookStageAndSaredObj(const std::optional<SocialNetworkSession>& record);

    /// Signs in behind the busy indicator; one of the two signals follows.
    void init();
    /// Signs the SDK out, and leaves the kept sign-in alone.
    void logout();
    /// Opens the photo-share dialog, which needs no sign-in.
    void sharePhoto(const QImage& picture, const StatusReply& callback);

signals:
    void facebook_loggedin();
    void facebook_not_loggedin();

private:
    void restore();
    void initialiseOnAndroid();
    void Login();
    void readUser();
    void acceptUser(const QString& accessToken, const QVariantMap& record);
    void awaitProgress();
    void endSignIn(const std::optional<SocialNetworkSession>& record = {});

    Device& m_device;
    Shell& m_shell;
    const Stage& m_stage;
    SocialNetworkSession m_facebookService;
    bool m_hasSdk;
    /// Owns the answers that the sign-in waits for, so that those of an abandoned one go nowhere.
    std::unique_ptr<QObject> m_attempt;
    Delay m_stall;
};
