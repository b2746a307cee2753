#pragma once

#include "platform/Reply.h"

class Image;

/// Asks the current view for its finished picture, which a collage may first have to load and render. The answer is
/// the null image when there is none.
using PictureSource = std::function<void(const Reply<Image>&)>;
