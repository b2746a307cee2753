#pragma once

#include "platform/Reply.h"

#include <QList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

/// How a request ended.
struct WebAnswer {
    enum class Outcome {
        /// The server answered with a success status.
        Completed,
        /// No host, no connection, an error status, a refused redirect, or too long an answer.
        IoError,
        /// A wrong certificate, or an address that is not allowed.
        SecurityError,
        TimedOut
    };

    Outcome outcome = Outcome::IoError;
    /// Empty unless the request completed.
    QByteArray body;

    bool isCompleted() const { return outcome == Outcome::Completed; }
};

/// Requests over verified TLS. Each is answered once, ends after 30 s without progress, and is dropped when the owner
/// of its reply dies. An empty address is an I/O error.
class WebClient : public QObject {
public:
    using Form = QList<std::pair<QString, QString>>;
    static constexpr int stallLimitMs = 30'000;

    /// The certificates of the PEM file, if one is named, are trusted besides the system's.
    explicit WebClient(QString extraCertificate = {});

    /// A POST goes to https addresses only, and follows no redirect to another host.
    void postForm(const QUrl& url, const Form& fields, const Reply<WebAnswer>& reply);
    void post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, const Reply<WebAnswer>& reply);
    /// Fetches at most `maxBytes` from an http or https address.
    void get(const QUrl& url, qint64 maxBytes, const Reply<WebAnswer>& reply);

    /// Whether a request is in flight.
    bool isBusy() const;

private:
    QNetworkRequest requestFor(const QUrl& url) const;
    QNetworkAccessManager& network();

    QString m_extraCertificate;
    QNetworkAccessManager* m_network = nullptr;
};
