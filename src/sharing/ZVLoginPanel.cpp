/*
 * Leads the user to a signed-in account. Log-in, registration and the social check first test
 * their input here where there is any, then send a request through `m_zvFeeds`, and `receive`
 * turns the answer into a toast, another state or `loginok`. The social route needs a user id from
 * `m_facebook` before its check; a user without an account is kept in `m_newSocialUser` and goes
 * on to choose a nick. Apart from this, the content scrolls to keep the focused field clear of the
 * soft keyboard.
 */
#include "sharing/ZVLoginPanel.h"

#include "account/FacebookNative.h"
#include "core/Analytics.h"
#include "core/Shell.h"
#include "raster/Rounding.h"
#include "sharing/EmailAddress.h"
#include "sharing/SoftKeyboard.h"

namespace {

constexpr int shortestPassword = 6;
constexpr int shortestNick = 5;

} // namespace

ZVLoginPanel::ZVLoginPanel(const Services& services, FeedGetAndPost& zvFeeds, FacebookNative& facebook)
    : PopUp(services.stage, "Sharing/ZVLoginView"), m_services(services), m_zvFeeds(zvFeeds), m_facebook(facebook) {
    // Both signals lead to the same slot, which tells success from failure by the user id and not
    // by the signal.
    connect(&facebook, &FacebookNative::facebook_loggedin, this, &ZVLoginPanel::socialLoginEnded);
    connect(&facebook, &FacebookNative::facebook_not_loggedin, this, &ZVLoginPanel::socialLoginEnded);
    connect(&services.device, &Device::softKeyboardActivate, this,
            [this] { m_keyboardSettling.start(keyboardSettleMs, [this] { clearKeyboard(); }); });
    connect(&services.device, &Device::softKeyboardDeactivate, this, [this] {
        // A measurement that is still pending would scroll the content up again after the keyboard
        // has gone.
        m_keyboardSettling.cancel();
        scrollTo(0);
    });
}

QString ZVLoginPanel::suggestedNick() const {
    // The username is percent-decoded, so "Ada%20L" is offered as "Ada L".
    return m_newSocialUser ? QUrl::fromPercentEncoding(m_newSocialUser->username.toUtf8()) : QString();
}

void ZVLoginPanel::goTo(State state) {
    m_currentState = state;
    // The edge belongs to a field of the state being left, and `clearKeyboard` must not scroll for
    // it.
    m_fieldBottom = 0;
    emit currentStateChanged();
}

void ZVLoginPanel::logIn(const QString& email, const QString& password) {
    // The checks stop at the first that fails, so the user sees one toast at a time. A password of
    // five characters is refused, one of six is sent.
    if (require(isValidEmail(email), "invalid_email") &&
        require(password.size() >= shortestPassword, "password_min_chars"))
        m_zvFeeds.userLogin(email, password, awaitOutcome());
}

void ZVLoginPanel::signUp(const QString& nick, const QString& email, const QString& password) {
    if (require(nick.size() >= shortestNick, "username_min_chars") && require(isValidEmail(email), "invalid_email") &&
        require(m_newSocialUser || password.size() >= shortestPassword, "password_min_chars"))
        m_zvFeeds.userRegister({.email = email, .nick = nick, .password = password, .socialUser = m_newSocialUser},
                               awaitOutcome());
}

void ZVLoginPanel::fbLoginBtn_clickHandler() {
    // With a user id already at hand, the check goes out without another sign-in.
    if (!m_facebook.facebookService().userInfo.id.isEmpty()) {
        checkSocialAccount();
        return;
    }
    setLoader(true);
    // Set before `init`, so that an outcome signalled during that call would be recognised too.
    m_awaitsSocialLogin = true;
    m_facebook.init();
}

void ZVLoginPanel::socialLoginEnded() {
    // Signals that come while this panel awaits no sign-in are ignored. Clearing the flag in the
    // same step keeps a second signal from starting a second check.
    if (!std::exchange(m_awaitsSocialLogin, false))
        return;
    if (m_facebook.facebookService().userInfo.id.isEmpty())
        setLoader(false);
    else
        checkSocialAccount();
}

void ZVLoginPanel::checkSocialAccount() {
    m_hasCheckedSocialAccount = true;
    m_zvFeeds.socialNetworkLoginControl(m_facebook.facebookService().userInfo, awaitOutcome());
}

void ZVLoginPanel::confirmNick(const QString& nick) {
    // Without a new social user there is no registration to complete, and the call does nothing.
    if (m_newSocialUser && require(nick.size() >= shortestNick, "username_min_chars"))
        m_zvFeeds.userRegister({.email = m_newSocialUser->email, .nick = nick, .socialUser = m_newSocialUser},
                               awaitOutcome());
}

void ZVLoginPanel::forgotPassword(const QString& email) {
    if (!require(isValidEmail(email), "invalid_email"))
        return;
    // The address is captured by value, because the answer may come after this method has
    // returned.
    const auto report = [this, email](bool wasSent) {
        if (require(wasSent, connectionWarning()))
            m_services.shell.openToast("an_email_has_been_sent_to", {email});
    };
    m_zvFeeds.forgotPassword(email, {this, report});
    m_services.analytics.GaTrackerEvent("FORGOTPASS", "FORGOTPASS_TYPE", "FORGOTPASS");
    // The state changes without waiting for the answer, which is reported by a toast whenever it
    // comes.
    goTo(LOGIN);
}

// Shows the loader and builds the reply that ends in `receive`. Callers evaluate it as an argument
// of the request, after their checks have passed, so refused input does not start the loader.
FeedGetAndPost::AccountReply ZVLoginPanel::awaitOutcome() {
    setLoader(true);
    return {this, [this](AccountEvent event) { receive(event); }};
}

void ZVLoginPanel::receive(AccountEvent event) {
    setLoader(false);
    switch (event) {
    case AccountEvent::loginok: succeed(); break;
    case AccountEvent::loginerr: warn("email_and_password_is_incorrect"); break;
    case AccountEvent::registererr: warn("error_try_again"); break;
    case AccountEvent::emailerr: warn("email_is_being_used"); break;
    case AccountEvent::nickerr: warn("username_is_being_used"); break;
    case AccountEvent::connectionerr: warn(connectionWarning()); break;
    case AccountEvent::snusercontrolerr: goTo(LOGIN); break;
    case AccountEvent::snnouser:
        // Stored before the state changes: `currentStateChanged` also announces `suggestedNick`,
        // which is read from this user.
        m_newSocialUser = m_facebook.facebookService().userInfo;
        goTo(USERNICK);
        break;
    }
}

void ZVLoginPanel::succeed() {
    if (m_hasCheckedSocialAccount)
        m_services.analytics.GaTrackerEvent("REGISTER", "REGISTER_TYPE", "FACEBOOK");
    else if (m_currentState != LOGIN)
        m_services.analytics.GaTrackerEvent("REGISTER", "REGISTER_TYPE", "ZOLVANI");
    emit loginok();
}

bool ZVLoginPanel::require(bool holds, const char* warningKey) {
    if (!holds)
        warn(warningKey);
    return holds;
}

void ZVLoginPanel::warn(const char* key) {
    m_services.shell.openToast(key);
}

const char* ZVLoginPanel::connectionWarning() const {
    // Without a configured host no connection could help, so the toast names that cause instead.
    return m_services.device.config().webHost.isEmpty() ? "no_server_is_set_up"
                                                        : "please_check_your_internet_connection";
}

void ZVLoginPanel::setLoader(bool isLoader) {
    m_isLoader = isLoader;
    emit isLoaderChanged();
}

void ZVLoginPanel::clearKeyboard() {
    const PublicVarsList& gLength = stage().gLength();
    // With a height of 1000, a keyboard of 400 and a factor of 1, the line is 660. A field ending
    // at 650 stays where it is; one ending at 700 scrolls by 40 plus the top menu's height.
    const double lowestLine = keyboardTop(m_services.device, gLength.applicationHeight) + 60 * gLength.iconHeightFactor;
    if (m_fieldBottom > lowestLine)
        scrollTo(roundHalfUp(m_fieldBottom - lowestLine) + gLength.topMenuHeight);
}

void ZVLoginPanel::scrollTo(int scroll) {
    m_scroll = scroll;
    emit scrollChanged();
}
