#pragma once

#include "bake/Svg.h"

/// The picture `set:name` of one of the sets in art/package.json, such as `ph:crop`. Throws if there is none.
Svg pictureFromSet(const QString& reference);
