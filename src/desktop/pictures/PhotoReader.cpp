#include "desktop/pictures/PhotoReader.h"

#include "desktop/pictures/RawFile.h"

#include <QImageReader>

namespace {

QSize shrunk(QSize size, QSize box, Qt::AspectRatioMode mode) {
    if (box.isEmpty())
        return size;
    return size.scaled(box, mode).boundedTo(size).expandedTo({1, 1});
}

QImage decode(const QString& path, QSize box, Qt::AspectRatioMode mode) {
    static const QByteArrayList formats{"jpeg", "png", "gif", "bmp"};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!formats.contains(reader.format()))
        throw std::runtime_error("The file is no photo");
    reader.setAutoTransform(true);
    if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        box.transpose();
    if (const QSize size = shrunk(reader.size(), box, mode); size != reader.size())
        reader.setScaledSize(size);
    QImage photo = reader.read();
    if (photo.isNull())
        throw std::runtime_error(reader.errorString().toStdString());
    return photo;
}

QImage read(const QString& path, QSize box, Qt::AspectRatioMode mode) {
    if (!isRawFile(path))
        return decode(path, box, mode);
    const QImage photo = developRawFile(path, std::max(box.width(), box.height()));
    return photo.scaled(shrunk(photo.size(), box, mode), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QStringList photoNamePatterns() {
    return {"*.jpg", "*.jpeg", "*.png", "*.gif", "*.bmp", "*.dng"};
}

bool isRawFile(const QString& path) {
    return path.endsWith(".dng", Qt::CaseInsensitive);
}

QImage readPhoto(const QString& path, QSize box) {
    return read(path, box, Qt::KeepAspectRatio);
}

QImage readThumbnail(const QString& path, int side) {
    return read(path, {side, side}, Qt::KeepAspectRatioByExpanding);
}
