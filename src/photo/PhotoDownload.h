#pragma once

#include "platform/Clock.h"

#include <QObject>

class QNetworkReply;

/// Fetches the bytes at an http(s) address, within limits of size and time. Destroying it calls the download off.
class PhotoDownload : public QObject {
    Q_OBJECT

public:
    explicit PhotoDownload(const QUrl& url);

signals:
    /// Sent once, and never from inside the constructor; without bytes after any failure.
    void finished(const QByteArray& bytes);

private:
    QNetworkReply* m_reply;
    Delay m_deadline;
};
