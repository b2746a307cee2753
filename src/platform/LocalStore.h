#pragma once

#include <QJsonObject>

/// A key-value store in one file, flushed atomically at every write. A damaged file is set aside and the store starts
/// empty; a store that cannot be written keeps its values for the run.
class LocalStore {
public:
    explicit LocalStore(QString path);
    Q_DISABLE_COPY_MOVE(LocalStore)

    /// Also true for a key that holds null.
    bool contains(const QString& key) const { return m_values.contains(key); }
    /// Undefined for an absent key.
    QJsonValue value(const QString& key) const { return m_values.value(key); }

    void set(const QString& key, const QJsonValue& value);
    /// Writes several keys in one flush.
    void set(const QJsonObject& values);
    void remove(const QString& key);
    void clear();

private:
    void flush() const;

    QString m_path;
    QJsonObject m_values;
};
