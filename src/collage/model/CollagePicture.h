#pragma once

#include "raster/Image.h"

struct CollageBackground;
class Template;

/// The background and the photos at the layout's design size. It is transparent in kind when the background is.
Image collagePicture(const Template& layout, const CollageBackground& background);
