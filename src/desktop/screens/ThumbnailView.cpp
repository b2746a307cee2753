#include "desktop/screens/ThumbnailView.h"

#include "desktop/Background.h"
#include "desktop/pictures/PhotoReader.h"

#include <QDir>

namespace {

QString coverOf(const QString& path) {
    if (!QFileInfo(path).isDir())
        return path;
    return QDir(path).entryInfoList(photoNamePatterns(), QDir::Files, QDir::Time).value(0).filePath();
}

} // namespace

void ThumbnailView::componentComplete() {
    ImageView::componentComplete();
    const auto read = [path = m_path, side = m_side] {
        return StatusEvent{.code = Status::ok, .image = readThumbnail(coverOf(path), side)};
    };
    inBackground(*this, read, [this](const StatusEvent& result) {
        setImage(Image::fromQImage(result.image));
        m_status = result.isOk() ? Ready : Missing;
        emit statusChanged();
    });
}
