#pragma once

#include "raster/Image.h"

#include <optional>

struct FrameEntry;

// The frames that put a window of the photo on a card.

/// A square window on paper with a wide foot. The card is at most 841 x 941, whatever the photo's size.
Image polaroid(const Image& photo, const FrameEntry& row, std::optional<double> position);
/// A square window on the row's picture, which keeps its proportions.
Image polaroidNew(const Image& photo, const FrameEntry& row, std::optional<double> position);
/// An oblong window on the row's picture, which is turned for a portrait photo.
Image polaroidAspect(const Image& photo, const FrameEntry& row, std::optional<double> position);
