#pragma once

#include <QSize>
#include <memory>

/// Uninitialised memory for a picture. Throws std::invalid_argument for a side below 1, std::bad_alloc when too large.
std::shared_ptr<void> allocatePixels(QSize size, int bytesPerPixel);
