/*
 * Talks to the account service and keeps the signed-in account. Login, registration and the social
 * network check each fill in a form and a Request, and hand both to send; receive turns the answer
 * into one AccountEvent, and on success setSharedObject stores the account before the caller's
 * reply runs. The id, e-mail and nick live in the local store and the password in the credential
 * storage, so both must change together. A stored id above 0 is what makes an account signed in.
 */
#include "account/FeedGetAndPost.h"

#include "account/ServiceAnswer.h"
#include "core/Shell.h"
#include "platform/CredentialStore.h"
#include "platform/Device.h"

using enum AccountEvent;

namespace {

constexpr const char* passwordEntry = "androidData/password";
constexpr const char* socialNetworkType = "FACEBOOK";

} // namespace

/// What one request would store, and what it makes of each kind of failure.
struct FeedGetAndPost::Request {
    // The account is stored with this e-mail, the one that was sent, since the answer carries
    // none.
    QString email;
    // Left empty when there is no password to keep; setSharedObject then writes none.
    QString password;
    AccountEvent onNoAnswer = connectionerr;
    // For an answer that arrived but has no readable first record.
    AccountEvent onGarbage;
    AccountEvent onRefusal;
    /// The refusals besides "1" that this request knows.
    QMap<QString, AccountEvent> namedRefusals;
    bool tellsOfVerification = true;
};

FeedGetAndPost::FeedGetAndPost(Device& device, Shell& shell)
    : m_device(device), m_shell(shell), m_sharedObj(device.store("androidData")) {
    // A password outlives a store that was lost or reset; without an account it belongs to nobody.
    if (!isSignedIn())
        m_device.credentials().erase(passwordEntry);
}

void FeedGetAndPost::userLogin(const QString& email, const QString& password, const AccountReply& reply) {
    send({{"mode", "usrLogin"}, {"user", email}, {"pass", password}},
         {.email = email, .password = password, .onGarbage = loginerr, .onRefusal = loginerr}, reply);
}

void FeedGetAndPost::userRegister(const Registration& registration, const AccountReply& reply) {
    const std::optional<SocialUser>& social = registration.socialUser;
    // A sign-up through the social network sends an empty password, whatever the registration
    // holds, and so stores none.
    const QString password = social ? QString() : registration.password;
    WebClient::Form fields{
        {"mode", "usrRegister"}, {"_email_", registration.email}, {"_pass_", password}, {"_name_", registration.nick}};
    if (social) {
        fields += {{"regtype", "socialnetwork"}, {"snuserid", social->id},         {"gender", social->gender},
                   {"semail", social->email},    {"screenname", social->username}, {"sntype", socialNetworkType}};
    }
    fields.emplaceBack("apptype", m_device.profile().isIOS() ? "iphone" : "android");
    send(fields,
         {.email = registration.email,
          .password = password,
          .onGarbage = registererr,
          .onRefusal = registererr,
          .namedRefusals = {{"email", emailerr}, {"nick", nickerr}}},
         reply);
}

// A user without an id is not looked up, and reply is not called then. Connection trouble and
// unreadable answers give snusercontrolerr, so snnouser is left to mean that the service answered
// and named no account.
void FeedGetAndPost::socialNetworkLoginControl(const SocialUser& user, const AccountReply& reply) {
    if (user.id.isEmpty())
        return;
    send({{"user_id", user.id},
          {"screenname", user.username},
          {"gender", user.gender},
          {"email", user.email},
          {"mode", "socialnetwork_info_control"},
          {"sntype", socialNetworkType}},
         {.email = user.email,
          .onNoAnswer = snusercontrolerr,
          .onGarbage = snusercontrolerr,
          .onRefusal = snnouser,
          .tellsOfVerification = false},
         reply);
}

void FeedGetAndPost::forgotPassword(const QString& email, const Reply<bool>& reply) {
    // The service gets the e-mail behind a fixed marker, the whole text in Base64.
    const QString fp = QString::fromLatin1(("forgetpass|||" + email).toUtf8().toBase64());
    // The body of the answer is not read, so true does not tell whether the e-mail belongs to an
    // account.
    m_device.web().postForm(m_device.config().webUrl("oauth.php"), {{"fp", fp}},
                            {this, [reply](const WebAnswer& web) { reply(web.isCompleted()); }});
}

qint64 FeedGetAndPost::zvUserID() const {
    // A missing id reads as 0 and a negative one is raised to 0, so -5 also means that nobody is
    // signed in.
    return std::max<qint64>(0, m_sharedObj.value("usrId").toInteger());
}

QString FeedGetAndPost::zvUserNick() const {
    return isSignedIn() ? m_sharedObj.value("nick").toString() : QString();
}

void FeedGetAndPost::storedPassword(const Reply<QString>& reply) const {
    m_device.credentials().read(passwordEntry, reply);
}

void FeedGetAndPost::clearSharedObject() {
    // Whatever the store holds, so that no password is left for the next account.
    m_device.credentials().erase(passwordEntry);
    if (!m_sharedObj.contains("usrId"))
        return;
    m_sharedObj.clear();
    emit accountChanged();
}

void FeedGetAndPost::send(const WebClient::Form& fields, const Request& request, const AccountReply& reply) {
    m_device.web().postForm(m_device.config().webUrl("processingMobile.php"), fields,
                            {this, [this, request, reply](const WebAnswer& web) { reply(receive(web, request)); }});
}

// The order of the checks matters. A registration answered with err "nick" and id 0 gives nickerr,
// because the named refusals are looked up before the id; tested the other way round, it would end
// as the general registererr.
AccountEvent FeedGetAndPost::receive(const WebAnswer& web, const Request& request) {
    if (!web.isCompleted())
        return request.onNoAnswer;
    const std::optional<ServiceAnswer> answer = ServiceAnswer::parse(web.body);
    if (!answer)
        return request.onGarbage;
    if (request.namedRefusals.contains(answer->err))
        return request.namedRefusals[answer->err];
    if (answer->err == "1" || answer->id == 0)
        return request.onRefusal;

    setSharedObject(*answer, request);
    if (request.tellsOfVerification && answer->isMailUnverified)
        m_shell.openToast("a_verification_email_sent");
    return loginok;
}

void FeedGetAndPost::setSharedObject(const ServiceAnswer& answer, const Request& request) {
    // Must come before the writes, as it erases the stored password and would take the new one
    // with it. If another account was signed in, accountChanged is emitted here with nobody signed
    // in, and again below for the new account.
    clearSharedObject();
    m_sharedObj.set({{"usrId", answer.id}, {"usrEmail", request.email}, {"nick", answer.nick}});
    if (!request.password.isEmpty())
        m_device.credentials().write(passwordEntry, request.password);
    emit accountChanged();
}
