#pragma once

#include "collage/model/Template.h"
#include "support/Pictures.h"

/// The catalogue's first layout for this many photos.
inline TemplatePreset layoutFor(int photos) {
    return Templates::getTemplates().at(photos - 1).presets.front();
}

/// Puts a photo into the first empty cell.
inline PhotoId addPhoto(Template& layout, const Image& image, const QString& path = "photo.jpg") {
    const CellPhoto photo(path, image);
    layout.addItem(photo);
    return photo.id;
}

/// Cell by cell; "-" for an empty one.
inline std::string pathsIn(const Template& layout) {
    QStringList paths;
    for (const TemplateChild& cell : layout.cells())
        paths << (cell.photo() ? cell.photo()->bitmapDataPath : "-");
    return paths.join(' ').toStdString();
}

inline void PrintTo(const QRectF& rect, std::ostream* out) {
    *out << rect.width() << " x " << rect.height() << " at " << rect.x() << ", " << rect.y();
}

inline void PrintTo(const QPointF& point, std::ostream* out) {
    *out << point.x() << ", " << point.y();
}
