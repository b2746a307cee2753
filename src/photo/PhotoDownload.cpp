/*
 * Starts a GET request in the constructor and reports its outcome through one signal. Exceeding
 * the size or the total time aborts the reply, which makes it finish with an error, so these cases
 * leave by the same handler as a success.
 */
#include "photo/PhotoDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr qint64 mostBytes = 64LL << 20;
constexpr int longestSilenceMs = 10'000;
constexpr int longestDownloadMs = 120'000;

} // namespace

PhotoDownload::PhotoDownload(const QUrl& url) {
    QNetworkRequest request(url);
    // Follows only http(s) redirects, and none from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(longestSilenceMs);
    m_reply = (new QNetworkAccessManager(this))->get(request);

    // Nothing is read before the end, so the bytes available are the whole body so far.
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        if (m_reply->bytesAvailable() > mostBytes)
            m_reply->abort();
    });
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        m_deadline.cancel();
        emit finished(m_reply->error() == QNetworkReply::NoError ? m_reply->readAll() : QByteArray());
    });
    m_deadline.start(longestDownloadMs, [this] { m_reply->abort(); });
}
