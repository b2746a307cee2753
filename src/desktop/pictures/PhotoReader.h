#pragma once

#include <QImage>
#include <QStringList>

/// The file name patterns of the photos that can be read.
QStringList photoNamePatterns();

/// An upright photo, also from a raw file, shrunk to fit `box` when one is given. Throws when it cannot be read.
QImage readPhoto(const QString& path, QSize box = {});
