#pragma once

#include <QImage>
#include <QStringList>

/// The file name patterns of the photos that can be read.
QStringList photoNamePatterns();
bool isRawFile(const QString& path);

/// An upright photo, shrunk to fit `box` when one is given and never enlarged. Throws std::runtime_error.
QImage readPhoto(const QString& path, QSize box = {});
/// A photo that covers a square of that side, read the quickest way. Throws std::runtime_error.
QImage readThumbnail(const QString& path, int side);
