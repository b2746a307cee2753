#include "platform/Files.h"

#include <QDir>
#include <QSaveFile>
#include <QScopeGuard>
#include <QUuid>

namespace {

QString numbered(const QFileInfo& file, int number) {
    if (number == 1)
        return file.filePath();
    return file.dir().filePath(file.completeBaseName() + '-' + QString::number(number) + '.' + file.suffix());
}

bool isTaken(const QFileInfo& file) {
    return file.exists() || file.isSymLink();
}

} // namespace

FileError::FileError(const QString& path, const QString& reason)
    : std::runtime_error((path + ": " + reason).toStdString()) {}

QString writeNewFile(const QString& wantedPath, const QByteArray& bytes) {
    const QFileInfo wanted(wantedPath);
    const QString draft = wanted.dir().filePath('.' + QUuid::createUuid().toString(QUuid::Id128));
    replaceFile(draft, bytes);
    const auto removeDraft = qScopeGuard([&draft] { QFile::remove(draft); });

    // Renaming refuses to replace a file, also one that another process has only just made.
    for (int number = 1;; ++number) {
        QString path = numbered(wanted, number);
        if (QDir().rename(draft, path))
            return path;
        if (!isTaken(QFileInfo(path)))
            throw FileError(path, "the file cannot be given its name");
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
