/*
 * Runs the sign-in at the social network as a chain of SDK steps whose answers come through
 * callbacks, and keeps the result across runs. On iOS the SDK is initialised in one call; on
 * Android the sign-in waits for the answer to that step. Both ways then log in, read the token,
 * ask for the user's record and finish in endSignIn, where failures and stalls end too. m_attempt
 * owns the pending answers, so replacing or resetting it cuts off an older attempt.
 */
#include "account/FacebookNative.h"

#include "core/Shell.h"
#include "core/Stage.h"
#include "platform/CredentialStore.h"
#include "platform/Device.h"

#include <QJsonArray>

namespace {

constexpr const char* storeName = "zvData";
constexpr const char* storeKey = "facebookService";
constexpr const char* tokenEntry = "zvData/facebookService";

} // namespace

// On iOS the SDK counts as present from the start. Elsewhere m_hasSdk stays false until an
// initialisation succeeds; until then logout does nothing and sharePhoto initialises first.
FacebookNative::FacebookNative(Device& device, Shell& shell, const Stage& stage)
    : m_device(device), m_shell(shell), m_stage(stage), m_hasSdk(device.profile().isIOS()) {
    restore();
}

void FacebookNative::restore() {
    const QJsonValue stored = m_device.store(storeName).value(storeKey);
    // A missing entry needs no check of its own: it reads as an empty object, which has no id, so
    // fromRecord yields nothing.
    const std::optional<SocialUser> user = SocialUser::fromRecord(stored["userInfo"][0].toObject().toVariantMap());
    if (!user)
        return;
    m_facebookService.userInfo = *user;
    // init replaces this owner, so a token that is read late cannot land in the session of a newer
    // sign-in.
    m_attempt = std::make_unique<QObject>();
    m_device.credentials().read(
        tokenEntry, {m_attempt.get(), [this](const QString& token) { m_facebookService.accessToken = token; }});
}

void FacebookNative::setFacebookStageAndSaredObj(const std::optional<SocialNetworkSession>& record) {
    m_facebookService = record.value_or(SocialNetworkSession());
    LocalStore& store = m_device.store(storeName);
    if (record) {
        m_device.credentials().write(tokenEntry, record->accessToken);
        store.set(storeKey,
                  QJsonObject{{"userInfo", QJsonArray{QJsonObject::fromVariantMap(record->userInfo.toRecord())}}});
    } else {
        m_device.credentials().erase(tokenEntry);
        store.set(storeKey, QJsonValue::Null);
    }
}

void FacebookNative::init() {
    m_shell.openProgressPanel(qtTrId("please_wait"));
    // Empties the session in memory only. The stored record stays until
    // setFacebookStageAndSaredObj overwrites or removes it.
    m_facebookService = {};
    m_attempt = std::make_unique<QObject>();
    if (!m_device.profile().isIOS()) {
        initialiseOnAndroid();
        return;
    }
    const QString& applicationId = m_device.config().socialApplicationId;
    logout();
    m_device.socialSdk().initialise(applicationId, "fb" + applicationId);
    Login();
}

void FacebookNative::initialiseOnAndroid() {
    const SocialSdk& sdk = m_device.socialSdk();
    const auto ready = [this, &sdk](const StatusEvent& status) {
        if (!status.isOk()) {
            endSignIn();
            return;
        }
        m_hasSdk = true;
        sdk.useAutomaticShareDialog();
        sdk.useNativeLogInWithWebFallBack();
        logout();
        Login();
    };
    awaitProgress();
    sdk.switchLoggingOff();
    sdk.initialise(m_device.config().socialApplicationId, StatusReply(m_attempt.get(), ready));
}

void FacebookNative::Login() {
    const auto answered = [this](const StatusEvent& status) { status.isOk() ? readUser() : endSignIn(); };
    awaitProgress();
    m_device.socialSdk().logInWithReadPermissions({"public_profile", "email", "user_photos"},
                                                  {m_attempt.get(), answered});
}

void FacebookNative::readUser() {
    const QString token = m_device.socialSdk().accessToken();
    if (token.isEmpty()) {
        endSignIn();
        return;
    }
    // The token is captured so that the session keeps the very one this request was made with.
    const auto answered = [this, token](const QJsonObject& record) { acceptUser(token, record.toVariantMap()); };
    awaitProgress();
    // No username is asked for, so SocialUser::fromRecord derives one from the name or the e-mail.
    m_device.socialSdk().graphRequest("me", {{"access_token", token}, {"fields", "id,email,name,gender"}},
                                      {m_attempt.get(), answered});
}

void FacebookNative::acceptUser(const QString& accessToken, const QVariantMap& record) {
    if (const std::optional<SocialUser> user = SocialUser::fromRecord(record))
        endSignIn(SocialNetworkSession{.accessToken = accessToken, .userInfo = *user});
    else
        endSignIn();
}

// Starts the wait anew for the step that follows. When it runs out with no device screen showing,
// the sign-in ends as failed.
void FacebookNative::awaitProgress() {
    // An SDK that shows its consent screen is not silent: it waits for the user.
    m_stall.start(WebClient::stallLimitMs, [this] { m_stage.showsDeviceScreen() ? awaitProgress() : endSignIn(); });
}

void FacebookNative::endSignIn(const std::optional<SocialNetworkSession>& record) {
    // Goes first, so that an answer arriving after a stall can't end the same sign-in twice.
    m_attempt.reset();
    m_stall.cancel();
    m_shell.closeProcessPanel();
    if (m_device.profile().isIOS())
        m_device.socialSdk().release();
    if (record) {
        // The session is in place before the signal, so a listener can read it from
        // facebookService().
        setFacebookStageAndSaredObj(record);
        emit facebook_loggedin();
        return;
    }
    if (!m_device.socialSdk().isAvailable())
        m_shell.openToast("facebook_not_available");
    emit facebook_not_loggedin();
}

void FacebookNative::logout() {
    if (m_hasSdk)
        m_device.socialSdk().logOut();
}

void FacebookNative::sharePhoto(const QImage& picture, const StatusReply& callback) {
    if (m_hasSdk) {
        m_device.socialSdk().sharePhoto(picture, callback);
        return;
    }
    // Runs after an initialisation. On success m_hasSdk is true and the repeated call takes the
    // direct branch, so it cannot loop. A sign-in that brought up the SDK meanwhile counts as
    // well, even if this status is a failure.
    const auto ready = [this, picture, callback](const StatusEvent& status) {
        m_hasSdk = m_hasSdk || status.isOk();
        m_hasSdk ? sharePhoto(picture, callback) : callback(status);
    };
    m_device.socialSdk().initialise(m_device.config().socialApplicationId, StatusReply(this, ready));
}
