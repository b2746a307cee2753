#pragma once

#include <QByteArray>
#include <QString>

class QImage;

/// The content of one baked file.
struct Artwork {
    QByteArray bytes;
    QString suffix;

    static Artwork svg(const QString& document);
    static Artwork png(const QImage& image);
    /// For large opaque pictures, which a PNG would make slow to bake and to load.
    static Artwork jpeg(const QImage& image, int quality = 92);
    /// A file below art/, as it is.
    static Artwork file(const QString& path);
};
