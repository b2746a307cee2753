/*
 * Writes pictures to the gallery folders and manages the copies kept in the cache. Saving, keeping
 * and resizing run in the background and report through an answer, whereas copyOf and deleteCopy
 * finish before they return. The background work captures its folder and inputs by value, so it
 * does not read this object's members.
 */
#include "desktop/pictures/PhotoLibrary.h"

#include "desktop/Background.h"
#include "desktop/pictures/PhotoReader.h"
#include "desktop/pictures/PhotoWriter.h"
#include "platform/Files.h"

#include <QDateTime>
#include <QDir>

namespace {

/// A copy may be the photo that the next run reopens.
constexpr int daysToKeepCopies = 30;

} // namespace

PhotoLibrary::PhotoLibrary(Folders folders) : m_folders(std::move(folders)) {
    const QDateTime limit = QDateTime::currentDateTime().addDays(-daysToKeepCopies);
    // The age is that of the last change: a copy written 31 days ago goes, one of 29 days stays.
    // Subfolders are not entered, and a missing folder yields an empty list.
    for (const QFileInfo& copy : QDir(copiesFolder()).entryInfoList(QDir::Files)) {
        if (copy.lastModified() < limit)
            QFile::remove(copy.filePath());
    }
}

void PhotoLibrary::save(const QImage& picture, Album album, const Answer& answer) {
    write(picture, album == Album::Own ? m_folders.pictures + "/Zolvani" : m_folders.pictures, answer);
}

void PhotoLibrary::keep(const QImage& picture, const Answer& answer) {
    write(picture, copiesFolder(), answer);
}

void PhotoLibrary::copyResized(const QString& path, QSize box, const Answer& answer) {
    const auto work = [path, box, folder = copiesFolder()]() -> StatusEvent {
        return {Status::ok, writePhoto(readPhoto(path, box), folder + '/' + newPhotoName())};
    };
    inBackground(*this, work, answer);
}

QString PhotoLibrary::copyOf(const QString& path) const {
    try {
        // The suffix is kept so that the type can still be told from the name: "my.trip.jpg" gives
        // a copy ending in ".jpg".
        return writeNewFile(copiesFolder() + '/' + newPhotoName() + '.' + QFileInfo(path).suffix(), contentsOf(path));
    } catch (const FileError&) {
        return {};
    }
}

void PhotoLibrary::deleteCopy(const QString& path) const {
    // The canonical path resolves links and "..", so the file removed is the one the path really
    // leads to.
    if (liesInside(path, copiesFolder()))
        QFile::remove(QFileInfo(path).canonicalFilePath());
}

void PhotoLibrary::write(const QImage& picture, const QString& folder, const Answer& answer) {
    const auto work = [picture, folder]() -> StatusEvent {
        return {Status::ok, writePhoto(picture, folder + '/' + newPhotoName())};
    };
    inBackground(*this, work, answer);
}
