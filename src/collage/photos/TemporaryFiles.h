#pragma once

#include "platform/DeviceProfile.h"

#include <QDateTime>

struct Folders;
class Image;

/// The folder in which the collage keeps the photos that have come back from the editor. It deletes nothing but the
/// regular files directly inside that folder, and follows no link to get at them.
class TemporaryFiles {
public:
    TemporaryFiles(const Folders& folders, DeviceProfile::Platform platform);

    /// Writes a JPEG under a name that no file has. Its path, or an empty one when that fails.
    QString writeEffectedFile(const Image& image, QDateTime time = QDateTime::currentDateTime()) const;
    void remove(const QString& path) const;
    void removeAll() const;

private:
    QString m_folder;
};
