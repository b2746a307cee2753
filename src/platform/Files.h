#pragma once

#include <QString>
#include <stdexcept>

/// A file could not be written.
class FileError : public std::runtime_error {
public:
    /// What the user could do about it: give the folder write access, or make room.
    enum class Cause { Other, NotWritable, NoSpace };

    FileError(const QString& path, const QString& reason, Cause cause = Cause::Other);
    /// Takes the cause from a system error number.
    FileError(const QString& path, int error);

    Cause cause() const { return m_cause; }

private:
    Cause m_cause;
};

/// Who may read a file: whoever the user's umask allows, or the user alone.
enum class FileAccess { Usual, OwnerOnly };

/// Writes a file whole or not at all, and never over another: while the name is taken, "-2", "-3"… goes before its
/// suffix. Makes missing folders and returns the path used. Throws FileError.
QString writeNewFile(const QString& wantedPath, const QByteArray& bytes);

/// Writes a file whole, or leaves the one that is there as it was. Makes missing folders. Throws FileError.
void replaceFile(const QString& path, const QByteArray& bytes, FileAccess access = FileAccess::Usual);

/// Empty when the file cannot be read.
QByteArray contentsOf(const QString& path);

/// Whether an existing file lies below a folder, once links and ".." are resolved.
bool liesInside(const QString& path, const QString& folder);
