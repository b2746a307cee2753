#pragma once

#include <QByteArray>

class Image;

/// The bytes of a JPEG file of the image on white, tagged as sRGB. Throws std::runtime_error.
QByteArray jpegBytes(const Image& image, int quality);
