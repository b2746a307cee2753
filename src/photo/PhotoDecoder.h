#pragma once

#include "raster/Image.h"

#include <QByteArray>
#include <optional>
#include <stdexcept>

/// The file or the data is not a picture that can be used.
class UnusablePhoto : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The picture is larger than a photo may be to be opened, however small it is to become.
class TooLargePhoto : public UnusablePhoto {
public:
    using UnusablePhoto::UnusablePhoto;
};

/// How a photo is brought in.
struct Intake {
    /// A photo whose longer side exceeds this box's is fitted into the box, laid along the photo, on white.
    std::optional<QSize> box = {};
    /// Turns a JPEG upright by its EXIF orientation, on white. Mirrored orientations are left as they are.
    bool upright = true;
};

// These are safe with files from anywhere and on any thread. They throw `UnusablePhoto`, or std::bad_alloc.

/// All the bytes of a regular file of a photo's size.
QByteArray readPhotoBytes(const QString& path);

/// Decodes JPEG, PNG, GIF or BMP, told by content, into sRGB by the colour profile that a JPEG or PNG carries. A large
/// JPEG is decoded at no more than the size needed.
Image decodePhoto(const QByteArray& bytes, const Intake& intake = {});

Image loadPhoto(const QString& path, const Intake& intake = {});

/// Whether a JPEG's bytes end before its picture does. It is decoded as far as it goes, with grey for the rest, as
/// viewers show it; a PNG or GIF cut short is refused.
bool isCutShort(const QByteArray& bytes);

/// A picture that is already decoded, fitted as by `Intake::box`.
Image fittedPhoto(const Image& photo, QSize box);
