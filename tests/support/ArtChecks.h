#pragma once

#include "assets/AssetRegistry.h"

#include <string>
#include <vector>

/// The box around the pixels that are not wholly transparent.
inline QRect opaqueBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

/// The keys whose picture is of one colour throughout, or the same as that of an earlier key.
inline std::vector<std::string> blankOrRepeated(const AssetRegistry& registry, const QStringList& keys) {
    std::vector<std::string> found;
    QList<QImage> seen;
    for (const QString& key : keys) {
        const Picture picture = registry.at(key);
        const QImage image = picture.rendered(picture.size().scaled(256, 256, Qt::KeepAspectRatio));
        QImage blank = image;
        blank.fill(image.pixel(0, 0));
        if (image == blank || seen.contains(image))
            found.push_back(key.toStdString());
        seen << image;
    }
    return found;
}

inline std::vector<std::string> blankOrRepeated(const AssetRegistry& registry) {
    return blankOrRepeated(registry, registry.keys());
}
