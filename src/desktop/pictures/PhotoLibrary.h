#pragma once

#include "platform/ExtensionContext.h"
#include "platform/Folders.h"

/// The files behind the device gallery: saved pictures, and the copies that are handed to the application. The work
/// is done in the background and answered "OK" with the new file's path, or "ERROR".
class PhotoLibrary : public QObject {
public:
    using Answer = ExtensionContext::Answer;
    enum class Album { Default, Own };

    /// Clears out the copies that earlier runs left long ago.
    explicit PhotoLibrary(Folders folders);

    void save(const QImage& picture, Album album, const Answer& answer);
    /// Writes a picture among the copies.
    void keep(const QImage& picture, const Answer& answer);
    /// An upright copy that fits `box`.
    void copyResized(const QString& path, QSize box, const Answer& answer);
    /// A copy of a file under a plain name, made at once. Empty when it cannot be made.
    QString copyOf(const QString& path) const;
    /// Does nothing to a file that is not one of the copies.
    void deleteCopy(const QString& path) const;

private:
    void write(const QImage& picture, const QString& folder, const Answer& answer);
    QString copiesFolder() const { return m_folders.cache + "/copies"; }

    Folders m_folders;
};
