#pragma once

#include "raster/Image.h"

#include <QString>

/// Tells one photo from all others, whichever cell it has moved to.
enum class PhotoId : int { None };

/// A photo of the collage, with everything that travels with it from cell to cell.
struct CellPhoto {
    /// Without pixels it is still to be read from its file.
    explicit CellPhoto(QString path, Image image = {});

    PhotoId id;
    /// Empty for a photo that could not be written, and so lives only in its pixels.
    QString bitmapDataPath;
    /// Clockwise, against the file.
    int quarterTurns = 0;
    /// As turned. Null while the photo is released or loading.
    Image pixels;
    /// Of the pixels, also while they are released; empty until they have first been read.
    QSize size;
};
