#include "platform/Files.h"

#include <QDir>
#include <QSaveFile>
#include <QScopeGuard>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString numbered(const QFileInfo& file, int number) {
    if (number == 1)
        return file.filePath();
    return file.dir().filePath(file.completeBaseName() + '-' + QString::number(number) + '.' + file.suffix());
}

/// False when the name is taken. QFile::rename will not do: it falls back on copying over a file that has just
/// appeared.
bool giveName(const QString& draft, const QString& path) {
    const QByteArray from = QFile::encodeName(draft);
    const QByteArray to = QFile::encodeName(path);
    if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Network file systems have no exclusive rename, but a link is exclusive too.
    if (errno == EINVAL && link(from.constData(), to.constData()) == 0)
        return true;
    if (errno != EEXIST)
        throw FileError(path, qt_error_string(errno));
    return false;
}

} // namespace

FileError::FileError(const QString& path, const QString& reason)
    : std::runtime_error((path + ": " + reason).toStdString()) {}

QString writeNewFile(const QString& wantedPath, const QByteArray& bytes) {
    const QFileInfo wanted(wantedPath);
    const QString draft = wanted.dir().filePath('.' + QUuid::createUuid().toString(QUuid::Id128));
    replaceFile(draft, bytes);
    const auto removeDraft = qScopeGuard([&draft] { QFile::remove(draft); });

    for (int number = 1;; ++number) {
        if (QString path = numbered(wanted, number); giveName(draft, path))
            return path;
    }
}

void replaceFile(const QString& path, const QByteArray& bytes, FileAccess access) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    const bool isWritten = file.open(QIODevice::WriteOnly) &&
                           (access == FileAccess::Usual || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
                           file.write(bytes) == bytes.size() && file.flush() && file.commit();
    if (!isWritten)
        throw FileError(path, file.errorString());
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return !path.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool liesInside(const QString& path, const QString& folder) {
    const QString root = QFileInfo(folder).canonicalFilePath();
    return !root.isEmpty() && QFileInfo(path).canonicalFilePath().startsWith(root + '/');
}
