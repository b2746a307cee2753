#pragma once

#include "service/AccountBook.h"
#include "service/Form.h"

#include <functional>
#include <memory>

class QHttpServer;

/// A stand-in for the product's servers on this machine's loopback, over TLS: accounts, the online gallery and the
/// error log. It answers from the event loop of the thread that made it.
class AccountService {
public:
    struct Options {
        /// Holds the certificate, the accounts, the uploads, the outgoing mail and the error reports.
        QString folder;
        /// 0 takes any free port.
        quint16 port = 0;
        /// Whom a new certificate is made out to.
        QByteArray certificateName = "localhost";
    };

    struct Request {
        QString path;
        QByteArray contentType;
        QByteArray body;
        Form form;
    };

    struct Reply {
        QByteArray body;
        int status = 200;
        /// Where a redirection leads.
        QByteArray location;
        /// Keeps the connection open and never answers.
        bool isSilent = false;
    };

    struct Upload {
        QString nick;
        QString title;
        QString tags;
        QString jpegPath;
    };

    /// Starts listening, or throws.
    explicit AccountService(const Options& options);
    ~AccountService();

    /// "localhost:PORT".
    QString host() const;
    QString certificatePath() const;
    /// The lines of zolvani.ini that point the app at this service.
    QString configuration() const;

    /// Registers a user whose e-mail is verified already.
    void addAccount(const QString& email, const QString& password, const QString& nick);

    QList<Upload> uploads() const;
    QList<Form> errorReports() const;
    /// The texts of the mails that a real service would have sent.
    QStringList mails() const;

    /// Sees each request first; what it returns is answered in place of the service's own reply.
    std::function<std::optional<Reply>(const Request&)> intercept;

private:
    Reply answer(const Request& request);
    Reply logIn(const Form& form) const;
    Reply signUp(const Form& form);
    Reply findSocialUser(const Form& form) const;
    Reply verifyEmail(const QString& code);
    Reply resetPassword(const Form& form);
    Reply addToGallery(const Form& form);
    void sendMail(const Account& account, const QString& text);

    QString m_folder;
    AccountBook m_accounts;
    std::unique_ptr<QHttpServer> m_server;
    quint16 m_port = 0;
};
