/*
 * A lock file decides which process owns a data folder, and a local socket carries the arguments
 * of later launches to it. Only a launch that gets the lock listens, so handOver tries the lock
 * and the socket in turn until one of them works.
 */
#include "desktop/SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

/// How long a launch waits for an application that is just starting or ending.
constexpr int patienceMs = 3000;
constexpr int retryMs = 50;

// Not in the data folder itself, whose path may be too long for a socket.
QString socketPathFor(const QString& dataFolder) {
    // Six bytes of the digest make 12 hex digits, so the name has the same length however long the
    // folder's path is.
    const QByteArray digest = QCryptographicHash::hash(dataFolder.toUtf8(), QCryptographicHash::Sha256);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/zolvani-" + digest.first(6).toHex();
}

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder)
    : m_socketPath(socketPathFor(dataFolder)), m_lock(m_socketPath + ".lock") {
    // With zero, the lock never counts as stale because of its age, however long the application
    // runs.
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::receive);
}

bool SingleInstance::handOver(const QStringList& arguments) {
    const QDeadlineTimer deadline(patienceMs);
    while (!m_lock.tryLock(retryMs)) {
        // The holder may not be listening yet, or may be about to end, so a failed send leads to
        // another try for the lock.
        if (send(arguments))
            return true;
        if (m_lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
    }
    listen();
    return false;
}

void SingleInstance::listen() {
    // A crashed application leaves its socket file behind, which would make listening fail.
    // Holding the lock shows that the file's owner is gone.
    QLocalServer::removeServer(m_socketPath);
    m_server.listen(m_socketPath);
}

void SingleInstance::receive() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        // The sender disconnects after its one message, so by now everything it sent can be read.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            socket->deleteLater();
            QDataStream stream(socket);
            QStringList arguments;
            stream >> arguments;
            // A connection that ended early or sent nothing leaves the stream in error and is
            // ignored.
            if (stream.status() == QDataStream::Ok)
                emit invoked(arguments);
        });
    }
}

bool SingleInstance::send(const QStringList& arguments) const {
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(patienceMs))
        return false;
    QDataStream stream(&socket);
    stream << arguments;
    return socket.waitForBytesWritten(patienceMs);
}
