#pragma once

#include <QImage>

/// Develops a raw camera file, upright and with the camera's white balance. It is developed at half size, which is far
/// quicker, when that still leaves a longer side of `neededSide`; 0 asks for the full size. Throws
/// std::runtime_error.
QImage developRawFile(const QString& path, int neededSide = 0);
