/*
 * Sends HTTP requests and turns the end of each into a WebAnswer. post() and get() check the
 * scheme, answer a refused address at once, and hand the running request to a Transfer. The
 * Transfer gathers the body, restarts the stall limit at each sign of progress, and leaves by
 * end(), whether the request finished, stalled, grew too long or lost its owner.
 */
#include "platform/WebClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <algorithm>

namespace {

using Outcome = WebAnswer::Outcome;

// 1 << 20 is 1,048,576 bytes: an answer of exactly that length still completes, one byte more ends
// as IoError.
constexpr qint64 longestPostAnswer = 1 << 20;

/// Watches one request until it ends, and goes with it.
class Transfer : public QObject {
public:
    Transfer(QNetworkReply* request, qint64 maxBytes, Reply<WebAnswer> reply)
        : QObject(request), m_request(request), m_maxBytes(maxBytes), m_reply(std::move(reply)) {
        connect(request, &QNetworkReply::uploadProgress, this, &Transfer::awaitProgress);
        connect(request, &QNetworkReply::readyRead, this, &Transfer::receive);
        connect(request, &QNetworkReply::finished, this, [this] { end(outcome()); });
        if (const QObject* owner = m_reply.owner())
            connect(owner, &QObject::destroyed, this, [this] { end(Outcome::IoError); });
        awaitProgress();
    }

private:
    void awaitProgress() {
        // The limit is on silence, not on the whole request: a slow transfer may run for minutes
        // as long as something moves within each 30 s.
        m_stall.start(WebClient::stallLimitMs, [this] { end(Outcome::TimedOut); });
    }

    void receive() {
        awaitProgress();
        m_body += m_request->readAll();
        if (m_body.size() > m_maxBytes)
            end(Outcome::IoError);
    }

    Outcome outcome() const {
        const QNetworkReply::NetworkError error = m_request->error();
        if (error == QNetworkReply::SslHandshakeFailedError)
            return Outcome::SecurityError;
        // Integer division keeps the class of the status: 204 gives 2 and completes, 404 gives 4
        // and does not. Without a status the value is 0, so it fails too.
        const int statusClass = m_request->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() / 100;
        return error == QNetworkReply::NoError && statusClass == 2 ? Outcome::Completed : Outcome::IoError;
    }

    void end(Outcome outcome) {
        m_stall.cancel();
        // Disconnected first, since abort() emits finished, which would lead back into end().
        m_request->disconnect(this);
        m_request->abort();
        // Not deleted directly, because end() may be running inside one of the request's own
        // signals. This object is a child of the request and goes with it.
        m_request->deleteLater();
        m_reply({outcome, outcome == Outcome::Completed ? m_body : QByteArray()});
    }

    QNetworkReply* m_request;
    qint64 m_maxBytes;
    Reply<WebAnswer> m_reply;
    QByteArray m_body;
    Delay m_stall;
};

WebAnswer refusalOf(const QUrl& url) {
    return {url.isEmpty() ? Outcome::IoError : Outcome::SecurityError};
}

} // namespace

WebClient::WebClient(QString extraCertificate) : m_extraCertificate(std::move(extraCertificate)) {}

void WebClient::postForm(const QUrl& url, const Form& fields, const Reply<WebAnswer>& reply) {
    QByteArrayList pairs;
    // Encoding both halves keeps separators in the data apart from those of the form: "a b" with
    // "c&d" becomes a%20b=c%26d.
    for (const auto& [name, value] : fields)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    post(url, "application/x-www-form-urlencoded", pairs.join('&'), reply);
}

void WebClient::post(const QUrl& url, const QByteArray& contentType, const QByteArray& body,
                     const Reply<WebAnswer>& reply) {
    if (url.scheme() != u"https") {
        reply(refusalOf(url));
        return;
    }
    QNetworkRequest request = requestFor(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    new Transfer(network().post(request, body), longestPostAnswer, reply);
}

void WebClient::get(const QUrl& url, qint64 maxBytes, const Reply<WebAnswer>& reply) {
    if (url.scheme() != u"https" && url.scheme() != u"http") {
        reply(refusalOf(url));
        return;
    }
    new Transfer(network().get(requestFor(url)), maxBytes, reply);
}

bool WebClient::isBusy() const {
    // Replies are children of the manager, which is a child of this client, so the recursive
    // search finds them. Before the first request there is no manager, and the answer is false.
    return std::ranges::any_of(findChildren<QNetworkReply*>(), &QNetworkReply::isRunning);
}

QNetworkRequest WebClient::requestFor(const QUrl& url) const {
    QNetworkRequest request(url);
    // While it negotiates HTTP/2, Qt never sends a request that follows an aborted one to the same host.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (!m_extraCertificate.isEmpty()) {
        QSslConfiguration tls = request.sslConfiguration();
        // This call replaces the whole list, so the system's certificates have to be put back in.
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() +
                              QSslCertificate::fromPath(m_extraCertificate));
        request.setSslConfiguration(tls);
    }
    return request;
}

// Made on first use: loading the network and TLS plug-ins would slow every start.
QNetworkAccessManager& WebClient::network() {
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return *m_network;
}
