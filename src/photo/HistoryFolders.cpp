/*
 * Empties the app's cache and picker folders of loose files, and keeps a single JPEG thumbnail
 * under the documents folder. Writing and looking up the thumbnail share one path helper, so the
 * two cannot drift apart, and nothing is held in memory between calls.
 */
#include "photo/HistoryFolders.h"

#include "platform/Folders.h"
#include "raster/Image.h"

#include <QDir>
#include <QImage>
#include <QUrl>

namespace {

constexpr int thumbQuality = 60;

QFileInfo thumbFile(const Folders& folders) {
    return QFileInfo(folders.documents + "/.uploaded_thumb/thumb.jpg");
}

// Matches a part anywhere in the name, with case, so "imagepicker_state.json" is spared as well.
bool isRecord(const QFileInfo& file) {
    const auto isInName = [&](const char* part) { return file.fileName().contains(part); };
    return std::ranges::any_of(std::array{".nomedia", "imagepicker_state", ".microthumbs", ".collagetmp"}, isInName);
}

} // namespace

void HistoryFolders::deleteAllFolderItems(const Folders& folders, const QString& keepPath) {
    for (const QString& folder : {folders.cache, folders.documents + "/QuzImagePicker"}) {
        // A relative path, an empty one included, would be resolved against the working directory
        // and files there deleted.
        if (!QDir::isAbsolutePath(folder) || QFileInfo(folder).isSymLink())
            continue;
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
            // The paths are compared as text, so `keepPath` must be spelled as the folder, a slash
            // and the name.
            if (!isRecord(file) && file.filePath() != keepPath)
                QFile::remove(file.filePath());
        }
    }
}

void HistoryFolders::writeUploadedThumbToFolder(const Folders& folders, const Image& thumb) {
    const QFileInfo file = thumbFile(folders);
    if (!thumb.isNull() && QDir().mkpath(file.path()))
        thumb.toQImage().save(file.filePath(), "jpeg", thumbQuality);
}

QString HistoryFolders::getCurrentUploadedThumb(const Folders& folders) {
    const QFileInfo file = thumbFile(folders);
    return file.exists() ? QUrl::fromLocalFile(file.filePath()).toString() : "not_found";
}
