#include "platform/Files.h"

#include <QDir>
#include <QSaveFile>
#include <QScopeGuard>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

FileError::Cause causeOf(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    // A file stands where the folder should be.
    case ENOTDIR: return FileError::Cause::NotWritable;
    case ENOSPC:
    case EDQUOT:
    // Past the largest file that the file system or the process allows.
    case EFBIG: return FileError::Cause::NoSpace;
    default: return FileError::Cause::Other;
    }
}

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
        throw FileError(path, errno);
    return false;
}

} // namespace

FileError::FileError(const QString& path, const QString& reason, Cause cause)
    : std::runtime_error((path + ": " + reason).toStdString()), m_cause(cause) {}

FileError::FileError(const QString& path, int error) : FileError(path, qt_error_string(error), causeOf(error)) {}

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
    errno = 0;
    // Whatever stands in the way of a folder, such as a file of that name, keeps it from being written.
    if (!QDir().mkpath(QFileInfo(path).path())) {
        const int error = errno;
        throw FileError(path, qt_error_string(error),
                        causeOf(error) == FileError::Cause::NoSpace ? FileError::Cause::NoSpace
                                                                    : FileError::Cause::NotWritable);
    }
    QSaveFile file(path);
    // Qt words a failure, and the system's error number, taken at once, tells what it was.
    const auto step = [&file, &path](const std::function<bool()>& isDone) {
        errno = 0;
        if (!isDone()) {
            const int error = errno;
            throw FileError(path, file.errorString(), causeOf(error));
        }
    };
    step([&] { return file.open(QIODevice::WriteOnly); });
    if (access == FileAccess::OwnerOnly)
        step([&] { return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner); });
    step([&] { return file.write(bytes) == bytes.size() && file.flush(); });
    step([&] { return file.commit(); });
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return !path.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool liesInside(const QString& path, const QString& folder) {
    const QString root = QFileInfo(folder).canonicalFilePath();
    return !root.isEmpty() && QFileInfo(path).canonicalFilePath().startsWith(root + '/');
}
