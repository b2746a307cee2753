#pragma once

#include "raster/Layer.h"

/// The source with the vignette picture laid over it in overlay.
Layer VignetteTexture(const Layer& source);

/// The shadow of `ZolvaniDropShadowFilter`. Its lengths are pixels of a layer a third of the photo's size.
struct EdgeShadow {
    double blurX = 50;
    double blurY = 50;
    QRgb colour = 0;
    bool inner = true;
    int quality = 10;
    double strength = 1;
    int distance = 4;
};

/// The source darkened toward its borders.
Layer ZolvaniDropShadowFilter(const Layer& source, const EdgeShadow& shadow = {});

/// The source with the edit's vignette picture multiplied over it, by an amount of 0..100.
Layer vignette(const Layer& source, double amount);

/// The source with a white glow inward from its borders, by an amount of 0..100.
Layer matte(const Layer& source, double amount);
