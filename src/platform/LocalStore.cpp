/*
 * Holds the whole store in memory as one JSON object, read once at construction. Every change
 * rewrites the complete file through flush, and reads never touch the disk.
 */
#include "platform/LocalStore.h"

#include "platform/Files.h"

#include <QFile>
#include <QJsonDocument>

LocalStore::LocalStore(QString path) : m_path(std::move(path)) {
    const QJsonDocument document = QJsonDocument::fromJson(contentsOf(m_path));
    m_values = document.object();
    // A missing file gives no JSON object either, so the second test tells a first run from
    // damage.
    if (!document.isObject() && QFile::exists(m_path)) {
        const QString aside = m_path + ".damaged";
        // QFile::rename does not overwrite, so an earlier damaged copy has to go first.
        QFile::remove(aside);
        QFile::rename(m_path, aside);
    }
}

void LocalStore::set(const QString& key, const QJsonValue& value) {
    m_values.insert(key, value);
    flush();
}

void LocalStore::set(const QJsonObject& values) {
    for (auto entry = values.begin(); entry != values.end(); ++entry)
        m_values.insert(entry.key(), entry.value());
    flush();
}

void LocalStore::remove(const QString& key) {
    m_values.remove(key);
    flush();
}

void LocalStore::clear() {
    m_values = {};
    flush();
}

void LocalStore::flush() const {
    // This needs no room, so that signing out lasts on a full disk too.
    if (m_values.isEmpty() && QFile::remove(m_path))
        return;
    // An empty store whose file could not be removed also gets here and is written as an empty
    // object.
    try {
        replaceFile(m_path, QJsonDocument(m_values).toJson(), FileAccess::OwnerOnly);
    } catch (const FileError& error) {
        qWarning("A store cannot be written: %s", error.what());
    }
}
