#pragma once

#include "raster/Blur.h"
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
    /// To the nearest pixel.
    double distance = 4;
    /// The blur's widest box.
    double widest = widestBlur;
};

/// The source darkened toward its borders.
Layer ZolvaniDropShadowFilter(const Layer& source, const EdgeShadow& shadow = {});

/// The source with the edit's vignette picture multiplied over it, by an amount of 0..100.
Layer vignette(const Layer& source, double amount);

/// The source with a white glow inward from its borders, by an amount of 0..100. The glow's width follows the
/// source's; `scale` is how many of the source's pixels stand for one of the display copy's.
Layer matte(const Layer& source, double amount, double scale = 1);
