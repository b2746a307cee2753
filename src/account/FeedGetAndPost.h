#pragma once

#include "account/SocialNetworkSession.h"
#include "platform/WebClient.h"

class Device;
class LocalStore;
class Shell;
struct ServiceAnswer;

/// How a request to the account service ended.
enum class AccountEvent {
    loginok,
    loginerr,
    registererr,
    emailerr,
    nickerr,
    snnouser,
    snusercontrolerr,
    connectionerr
};

/// The client of the account service, and the keeper of the signed-in account. A request outlives whoever sent it: a
/// successful answer signs its account in even when nobody waits for the reply any more.
class FeedGetAndPost : public QObject {
    Q_OBJECT

public:
    using AccountReply = Reply<AccountEvent>;

    struct Registration {
        QString email;
        QString nick;
        /// Not sent for a sign-up through the social network.
        QString password;
        std::optional<SocialUser> socialUser;
    };

    /// Takes up the account that was signed in on an earlier run.
    FeedGetAndPost(Device& device, Shell& shell);

    void userLogin(const QString& email, const QString& password, const AccountReply& reply);
    void userRegister(const Registration& registration, const AccountReply& reply);
    /// Signs in to the account that belongs to this user of the social network, if there is one.
    void socialNetworkLoginControl(const SocialUser& user, const AccountReply& reply);
    /// Asks the service to mail a new password; the reply says whether the request got there.
    void forgotPassword(const QString& email, const Reply<bool>& reply);

    /// 0 while nobody is signed in.
    qint64 zvUserID() const;
    QString zvUserNick() const;
    bool isSignedIn() const { return zvUserID() > 0; }
    /// Empty for an account that signed in through the social network.
    void storedPassword(const Reply<QString>& reply) const;
    /// Signs out.
    void clearSharedObject();

signals:
    /// An account has been signed in or out.
    void accountChanged();

private:
    struct Request;

    void send(const WebClient::Form& fields, const Request& request, const AccountReply& reply);
    AccountEvent receive(const WebAnswer& web, const Request& request);
    void setSharedObject(const ServiceAnswer& answer, const Request& request);

    Device& m_device;
    Shell& m_shell;
    LocalStore& m_sharedObj;
};
