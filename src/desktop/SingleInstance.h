#pragma once

#include <QLocalServer>
#include <QLockFile>

/// Keeps to one running application for each data folder: a later launch hands its arguments to the first, over a
/// local socket that only the user can open.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& dataFolder);

    /// True when a running application has taken the arguments, so that this launch should end. Otherwise this one
    /// is the running application from now on.
    bool handOver(const QStringList& arguments);

signals:
    void invoked(const QStringList& arguments);

private:
    void listen();
    void receive();
    bool send(const QStringList& arguments) const;

    QString m_socketPath;
    QLockFile m_lock;
    QLocalServer m_server;
};
