/*
 * Writes each call straight to the log and returns an empty value; the answer callback is never
 * used.
 */
#include "desktop/extensions/AnalyticsLog.h"

#include "platform/Files.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

QVariant AnalyticsLog::call(const QString& name, const QVariantList& arguments, const Answer&) {
    const QVariantList entry = QVariantList{QDateTime::currentDateTimeUtc().toString(Qt::ISODate), name} + arguments;
    const QByteArray line = QJsonDocument(QJsonArray::fromVariantList(entry)).toJson(QJsonDocument::Compact) + '\n';

    const QFileInfo log(m_path);
    QDir().mkpath(log.path());
    // A missing file has size 0. At 262,100 bytes, a line of 60 would pass the limit of 262,144
    // and starts a new file.
    if (log.size() + line.size() > sizeLimit) {
        // QFile::rename does not overwrite, so the older log has to go first.
        QFile::remove(m_path + ".old");
        QFile::rename(m_path, m_path + ".old");
    }
    QFile file(m_path);
    if (!file.open(QIODevice::Append) || file.write(line) != line.size())
        throw FileError(m_path, file.errorString());
    return {};
}
