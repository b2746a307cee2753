#pragma once

#include "raster/Image.h"

#include <QObject>

/// Reads and decodes one picture file in the background. One that is destroyed first says nothing.
class UrlDownloader : public QObject {
    Q_OBJECT

public:
    void start(const QString& path);

signals:
    /// Once for each start, with the null image when the file cannot be used.
    void complated(const Image& bmp);
};
