#pragma once

#include "raster/Image.h"

#include <QTemporaryFile>

/// A history step's full-size image kept in a file, which goes when this object does: width, height and the number of
/// pixel bytes, then the ARGB pixels row by row, all as big-endian 32-bit words.
class HistorySnapshotFile {
public:
    /// Both throw FileError.
    HistorySnapshotFile(const Image& image, const QString& folder);
    Image read();

private:
    /// Stays open, so that nothing put in its place is ever read.
    QTemporaryFile m_file;
    Image::Kind m_kind;
};
