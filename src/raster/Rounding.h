#pragma once

#include <cmath>

/// The nearest whole number, with halves going up also below zero: 2.5 gives 3 and -2.5 gives -2.
inline int roundHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}
