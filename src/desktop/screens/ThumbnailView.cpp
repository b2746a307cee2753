/*
 * Reads its picture once, in the background, as soon as the item is complete and has a positive
 * side, whichever comes last.
 */
#include "desktop/screens/ThumbnailView.h"

#include "desktop/Background.h"
#include "desktop/pictures/PhotoReader.h"

#include <QDir>

namespace {

/// A photo up to this much wider than high, or higher than wide, covers the square without being enlarged.
constexpr double widestCoveredShape = 16.0 / 9;

QString coverOf(const QString& path) {
    if (!QFileInfo(path).isDir())
        return path;
    // An empty folder yields a default file info, and so an empty path.
    return QDir(path).entryInfoList(photoNamePatterns(), QDir::Files, QDir::Time).value(0).filePath();
}

} // namespace

void ThumbnailView::setSide(int side) {
    m_side = side;
    if (isComponentComplete())
        read();
}

void ThumbnailView::componentComplete() {
    ImageView::componentComplete();
    read();
}

void ThumbnailView::read() {
    if (m_isRead || m_side <= 0)
        return;
    m_isRead = true;
    // A side of 90 asks for a box of 160 by 160; a 16:9 photo fitted into it is 160 by 90 and
    // still covers the square.
    const auto read = [path = m_path, box = QSize(m_side, m_side) * widestCoveredShape] {
        return StatusEvent{.code = Status::ok, .image = readPhoto(coverOf(path), box)};
    };
    inBackground(*this, read, [this](const StatusEvent& result) {
        setImage(Image::fromQImage(result.image));
        m_status = result.isOk() ? Ready : Missing;
        emit statusChanged();
    });
}
