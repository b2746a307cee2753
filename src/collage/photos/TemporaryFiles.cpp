/*
 * Keeps edited photos as JPEG files in one folder, under names made from the clock. Writing looks
 * for a free name first, and both ways of deleting pass through the checks in remove.
 */
#include "collage/photos/TemporaryFiles.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "raster/JpegBytes.h"

#include <QDir>

namespace {

constexpr int jpegQuality = 90;
/// A name repeats within its minute, whose seconds take no part in it.
constexpr int namesInAMinute = 1000;

// The month counts from 0 and the weekday from Sunday as 0, so a name from a Sunday in March
// begins with _collage_2-0. The last number is the millisecond.
QString nameAt(const QDateTime& time) {
    const QDate date = time.date();
    return QString::asprintf("_collage_%d-%d-%d-%d-%d-%d.jpg", date.month() - 1, date.dayOfWeek() % 7, date.year(),
                             time.time().hour(), time.time().minute(), time.time().msec());
}

} // namespace

TemporaryFiles::TemporaryFiles(const Folders& folders, DeviceProfile::Platform platform)
    : m_folder(folders.documents + (platform == DeviceProfile::Platform::IOS ? "" : "/QuzImagePicker") +
               "/.collagetmp") {}

QString TemporaryFiles::writeEffectedFile(const Image& image, QDateTime time) const {
    const auto pathAt = [this](const QDateTime& moment) { return m_folder + '/' + nameAt(moment); };
    // Each try moves on by a millisecond: after 998 and 999 comes 0 of the next second.
    for (int attempt = 1; attempt < namesInAMinute && QFile::exists(pathAt(time)); ++attempt)
        time = time.addMSecs(1);
    try {
        return writeNewFile(pathAt(time), jpegBytes(image, jpegQuality));
    } catch (const std::exception&) {
        return {};
    }
}

void TemporaryFiles::remove(const QString& path) const {
    const QFileInfo file(path);
    const QFileInfo folder(m_folder);
    // isFile follows links, hence the separate link tests. Comparing resolved folders also rules
    // out files in subfolders.
    if (file.isFile() && !file.isSymLink() && !folder.isSymLink() && file.canonicalPath() == folder.canonicalFilePath())
        QFile::remove(path);
}

void TemporaryFiles::removeAll() const {
    for (const QFileInfo& file : QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden))
        remove(file.filePath());
}
