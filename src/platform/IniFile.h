#pragma once

#include <QSettings>

/// Reads the values of an INI file as plain texts.
class IniFile {
public:
    explicit IniFile(const QString& path) : m_settings(path, QSettings::IniFormat) {}

    bool contains(const QString& key) const { return m_settings.contains(key); }
    QStringList list(const QString& key) const { return m_settings.value(key).toStringList(); }
    QString text(const QString& key, const QString& fallback = {}) const;
    /// A path that may be relative to the file's folder; empty when the key is not set.
    QString path(const QString& key) const;

private:
    QSettings m_settings;
};
