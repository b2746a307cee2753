#pragma once

#include <QImage>

/// The bytes of a JPEG, with transparent pixels on white, tagged as sRGB. Throws std::runtime_error.
QByteArray jpegOf(const QImage& picture);

/// Writes a new file named `pathWithoutSuffix`, or a numbered variant of it, and returns its path: a PNG when the
/// picture has pixels that are not opaque, else a JPEG; either is tagged as sRGB. Throws std::runtime_error.
QString writePhoto(const QImage& picture, const QString& pathWithoutSuffix);

/// A name for a new picture from the time of day, such as "Zolvani_20240320_140537".
QString newPhotoName();
