#include "service/AccountService.h"

#include "service/Certificate.h"
#include "service/Files.h"

#include <QFile>
#include <QHttpServer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QUuid>
#include <stdexcept>

namespace {

using Reply = AccountService::Reply;

constexpr int shortestPassword = 6;
constexpr int shortestNick = 5;
constexpr QStringView verificationPath = u"/verify/";

Reply recordReply(const QJsonObject& record) {
    return {.body = QJsonDocument(QJsonArray{record}).toJson(QJsonDocument::Compact)};
}

Reply refusal(const QString& reason = "1") {
    return recordReply({{"err", reason}});
}

Reply accountReply(const Account& account) {
    return recordReply({{"id", QString::number(account.id)},
                        {"nick", account.nick},
                        {"mailverify", account.verificationCode.isEmpty() ? 1 : 0}});
}

QString randomCode() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

void send(const Reply& reply, QHttpServerResponder& responder) {
    const auto status = static_cast<QHttpServerResponder::StatusCode>(reply.status);
    if (reply.isSilent)
        return;
    if (reply.location.isEmpty())
        responder.write(reply.body, "text/plain; charset=utf-8", status);
    else
        responder.write(reply.body, {{"Location", reply.location}}, status);
}

} // namespace

AccountService::AccountService(const Options& options)
    : m_folder(options.folder), m_accounts(m_folder + "/accounts.json"), m_server(std::make_unique<QHttpServer>()) {
    const QString keyPath = m_folder + "/key.pem";
    if (!QFile::exists(certificatePath()) || !QFile::exists(keyPath)) {
        const Certificate made = makeCertificate(options.certificateName);
        writePrivateFile(keyPath, made.key);
        writePrivateFile(certificatePath(), made.certificate);
    }
    m_server->sslSetup(QSslCertificate(readWholeFile(certificatePath())), QSslKey(readWholeFile(keyPath), QSsl::Ec));

    m_server->setMissingHandler([this](const QHttpServerRequest& http, QHttpServerResponder&& responder) {
        Request request{.path = http.url().path(), .contentType = http.value("Content-Type"), .body = http.body()};
        request.form = Form(request.contentType, request.body);
        try {
            const std::optional<Reply> intercepted = intercept ? intercept(request) : std::nullopt;
            send(intercepted ? *intercepted : answer(request), responder);
        } catch (const std::exception& error) {
            send({.body = error.what(), .status = 500}, responder);
        }
    });

    m_port = m_server->listen(QHostAddress::LocalHost, options.port);
    if (m_port == 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(options.port));
}

AccountService::~AccountService() = default;

QString AccountService::host() const {
    return "localhost:" + QString::number(m_port);
}

QString AccountService::certificatePath() const {
    return m_folder + "/certificate.pem";
}

QString AccountService::configuration() const {
    return QString("[hosts]\nweb=%1\nupload=%1\ncertificate=%2\n").arg(host(), certificatePath());
}

void AccountService::addAccount(const QString& email, const QString& password, const QString& nick) {
    Account account{.email = email, .nick = nick};
    account.setPassword(password);
    m_accounts.store(account);
}

QList<AccountService::Upload> AccountService::uploads() const {
    QList<Upload> uploads;
    for (const QString& jpegPath : numberedFiles(m_folder + "/uploads", ".jpg")) {
        const QJsonDocument details = QJsonDocument::fromJson(readWholeFile(jpegPath + ".json"));
        uploads << Upload{.nick = details["nick"].toString(),
                          .title = details["title"].toString(),
                          .tags = details["tags"].toString(),
                          .jpegPath = jpegPath};
    }
    return uploads;
}

QList<Form> AccountService::errorReports() const {
    QList<Form> reports;
    for (const QString& path : numberedFiles(m_folder + "/errors", ".txt"))
        reports << Form("application/x-www-form-urlencoded", readWholeFile(path));
    return reports;
}

QStringList AccountService::mails() const {
    QStringList mails;
    for (const QString& path : numberedFiles(m_folder + "/mail", ".txt"))
        mails << QString::fromUtf8(readWholeFile(path));
    return mails;
}

Reply AccountService::answer(const Request& request) {
    const QString mode = request.form["mode"];
    if (request.path == "/processingMobile.php") {
        if (mode == "usrLogin")
            return logIn(request.form);
        if (mode == "usrRegister")
            return signUp(request.form);
        if (mode == "socialnetwork_info_control")
            return findSocialUser(request.form);
        return refusal();
    }
    if (request.path == "/_mobile/processingMobile.php")
        return mode == "addZolvaniGallery" ? addToGallery(request.form) : refusal();
    if (request.path == "/oauth.php")
        return resetPassword(request.form);
    if (request.path.startsWith(verificationPath))
        return verifyEmail(request.path.mid(verificationPath.size()));
    if (request.path == "/mobile_error_logging.php") {
        addNumberedFile(m_folder + "/errors", ".txt", request.body);
        return {};
    }
    return {.status = 404};
}

Reply AccountService::logIn(const Form& form) const {
    const auto account = m_accounts.with(&Account::email, form["user"]);
    // An account of the social network has the empty password, which must not open it.
    if (!account || form["pass"].isEmpty() || !account->hasPassword(form["pass"]))
        return refusal();
    return accountReply(*account);
}

Reply AccountService::signUp(const Form& form) {
    const bool isSocial = form["regtype"] == "socialnetwork";
    Account account{.email = form["_email_"], .nick = form["_name_"]};
    if (isSocial)
        account.socialId = form["snuserid"];
    else
        account.verificationCode = randomCode();

    const bool canSignIn = isSocial
                               ? !account.socialId.isEmpty() && !m_accounts.with(&Account::socialId, account.socialId)
                               : account.email.contains('@') && form["_pass_"].size() >= shortestPassword;
    if (m_accounts.with(&Account::email, account.email))
        return refusal("email");
    if (m_accounts.with(&Account::nick, account.nick))
        return refusal("nick");
    if (!canSignIn || account.nick.size() < shortestNick)
        return refusal();

    account.setPassword(form["_pass_"]);
    account = m_accounts.store(account);
    if (!isSocial)
        sendMail(account,
                 "Verify your address: https://" + host() + verificationPath.toString() + account.verificationCode);
    return accountReply(account);
}

Reply AccountService::findSocialUser(const Form& form) const {
    const auto account = m_accounts.with(&Account::socialId, form["user_id"]);
    return account ? accountReply(*account) : refusal();
}

Reply AccountService::verifyEmail(const QString& code) {
    auto account = m_accounts.with(&Account::verificationCode, code);
    if (!account)
        return {.status = 404};
    account->verificationCode.clear();
    m_accounts.store(*account);
    return {.body = "Your address is verified."};
}

Reply AccountService::resetPassword(const Form& form) {
    const QByteArray prefix = "forgetpass|||";
    const QByteArray text = QByteArray::fromBase64(form.bytes("fp"));
    if (!text.startsWith(prefix))
        return {.status = 400};

    // The reply does not tell whether the address is registered.
    auto account = m_accounts.with(&Account::email, QString::fromUtf8(text.mid(prefix.size())));
    if (account && account->socialId.isEmpty()) {
        const QString password = randomCode().left(12);
        account->setPassword(password);
        sendMail(m_accounts.store(*account), "Your new password: " + password);
    }
    return {};
}

Reply AccountService::addToGallery(const Form& form) {
    const auto account = m_accounts.withId(form["userId"].toInt());
    if (!account || account->nick != form["nick"] || !account->hasPassword(form["pass"]))
        return refusal();
    const QByteArray jpeg = form.bytes("Filedata");
    if (!jpeg.startsWith("\xFF\xD8") || jpeg.size() != form["size"].toLongLong())
        return refusal();

    QJsonObject details;
    for (const char* name : {"nick", "title", "tags", "apptype", "width", "height"})
        details[name] = form[name];
    const QString jpegPath = addNumberedFile(m_folder + "/uploads", ".jpg", jpeg);
    writePrivateFile(jpegPath + ".json", QJsonDocument(details).toJson());
    return accountReply(*account);
}

void AccountService::sendMail(const Account& account, const QString& text) {
    addNumberedFile(m_folder + "/mail", ".txt", QString("To: %1\n\n%2\n").arg(account.email, text).toUtf8());
}
