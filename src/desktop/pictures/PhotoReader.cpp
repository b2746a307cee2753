/*
 * Reads ordinary and raw photos through one function, choosing the decoder by the file's suffix.
 */
#include "desktop/pictures/PhotoReader.h"

#include "desktop/pictures/RawFile.h"
#include "photo/PhotoDecoder.h"

QStringList photoNamePatterns() {
    return {"*.jpg", "*.jpeg", "*.png", "*.gif", "*.bmp", "*.dng"};
}

QImage readPhoto(const QString& path, QSize box) {
    const bool isRaw = path.endsWith(".dng", Qt::CaseInsensitive);
    // The default QSize is -1 by -1 and counts as empty, which means full size.
    if (box.isEmpty())
        return isRaw ? developRawFile(path) : loadPhoto(path).toQImage();

    const int side = std::max(box.width(), box.height());
    const QImage photo = isRaw ? developRawFile(path, side) : loadPhoto(path, {QSize(side, side)}).toQImage();
    // A raw photo of 4000 x 3000 for a box of 1536 x 1536 is developed at 2000 x 1500, then scaled
    // to 1536 x 1152. A photo of 800 x 600 is not enlarged, and a very thin one keeps at least one
    // pixel across.
    const QSize size = photo.size().scaled(box, Qt::KeepAspectRatio).boundedTo(photo.size()).expandedTo({1, 1});
    return photo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
