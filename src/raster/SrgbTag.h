#pragma once

#include <QImage>

/// The picture's pixels, not copied, said to be sRGB, so that a JPEG or PNG written from it embeds a small sRGB
/// profile and a colour-managed viewer shows what the screen showed. Valid while the picture is.
QImage taggedSrgb(const QImage& picture);
