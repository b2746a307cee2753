/*
 * Joins values that were split at commas again, and resolves relative paths against the INI file's
 * own folder, not the working directory.
 */
#include "platform/IniFile.h"

#include <QDir>

QString IniFile::text(const QString& key, const QString& fallback) const {
    // QSettings splits "iPhone10,3" into a list.
    return contains(key) ? list(key).join(',') : fallback;
}

QString IniFile::path(const QString& key) const {
    const QString written = text(key);
    return written.isEmpty() ? written : QFileInfo(m_settings.fileName()).dir().absoluteFilePath(written);
}
