#pragma once

#include "Dice.h"
#include "Field.h"

struct NoiseShape {
    /// The size in pixels of the largest features.
    QSizeF cell;
    /// How strong each octave is against the one twice its size; 0 leaves only the largest features.
    float roughness = 0.55F;
};

/// Layered noise with mean 0 and deviation 1 that repeats seamlessly.
Field layeredNoise(QSize size, NoiseShape shape, Dice dice);
/// An independent value for each pixel, with mean 0 and deviation 1.
Field whiteNoise(QSize size, Dice dice);
