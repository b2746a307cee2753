#pragma once

#include "account/FeedGetAndPost.h"
#include "core/PopUp.h"
#include "core/Services.h"

class FacebookNative;

/// The account pop-up: log-in, registration, sign-up through the social network and the forgotten password.
/// It ends with one of its two signals, and whoever opened it closes it.
class ZVLoginPanel : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(State currentState MEMBER m_currentState NOTIFY currentStateChanged)
    Q_PROPERTY(bool isLoader MEMBER m_isLoader NOTIFY isLoaderChanged)
    /// The nick that the social network's user is offered.
    Q_PROPERTY(QString suggestedNick READ suggestedNick NOTIFY currentStateChanged)
    /// How far the content has moved up to keep a field clear of the soft keyboard.
    Q_PROPERTY(int scroll MEMBER m_scroll NOTIFY scrollChanged)

public:
    enum State { HOME, LOGIN, REGISTER, USERNICK, FORGOTPASS };
    Q_ENUM(State)

    ZVLoginPanel(const Services& services, FeedGetAndPost& zvFeeds, FacebookNative& facebook);

    QString suggestedNick() const;

    Q_INVOKABLE void goTo(ZVLoginPanel::State state);
    Q_INVOKABLE void logIn(const QString& email, const QString& password);
    Q_INVOKABLE void signUp(const QString& nick, const QString& email, const QString& password);
    Q_INVOKABLE void fbLoginBtn_clickHandler();
    Q_INVOKABLE void confirmNick(const QString& nick);
    Q_INVOKABLE void forgotPassword(const QString& email);
    Q_INVOKABLE void closeIt() { emit closeLoginPanel(); }
    /// `bottom` is the field's lower edge while the content is not scrolled.
    Q_INVOKABLE void fieldFocused(double bottom) { m_fieldBottom = bottom; }

signals:
    /// An account has been signed in and stored.
    void loginok();
    /// The user has cancelled.
    void closeLoginPanel();

    void currentStateChanged();
    void isLoaderChanged();
    void scrollChanged();

private:
    bool require(bool holds, const char* warningKey);
    void warn(const char* key);
    const char* connectionWarning() const;
    void setLoader(bool isLoader);
    FeedGetAndPost::AccountReply awaitOutcome();
    void receive(AccountEvent event);
    void succeed();
    void socialLoginEnded();
    void checkSocialAccount();
    void clearKeyboard();
    void scrollTo(int scroll);

    Services m_services;
    FeedGetAndPost& m_zvFeeds;
    FacebookNative& m_facebook;
    State m_currentState = HOME;
    bool m_isLoader = false;
    bool m_awaitsSocialLogin = false;
    bool m_hasCheckedSocialAccount = false;
    /// A user of the social network who has turned out to have no account: from then on every registration is theirs.
    std::optional<SocialUser> m_newSocialUser;
    double m_fieldBottom = 0;
    int m_scroll = 0;
    Delay m_keyboardSettling;
};
