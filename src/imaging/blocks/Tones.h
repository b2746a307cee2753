#pragma once

#include "raster/Colour.h"

inline constexpr ColourFilter RED_MATRIX = greyFilter({1, 0, 0});
inline constexpr ColourFilter GREEN_MATRIX = greyFilter({0, 1, 0});
inline constexpr ColourFilter BLUE_MATRIX = greyFilter({0, 0, 1});
inline constexpr ColourFilter BWMODE3_MATRIX = greyFilter({0.309, 0.609, 0.082});
inline constexpr ColourFilter BWMODE4_MATRIX = greyFilter({-0.309, -0.609, -0.082}, 255);

/// What a grey copy is made from: the modes 0 to 4.
enum class Grey { Red, Green, Blue, Luminance, InvertedLuminance };

Layer BlackWhiteAs(const Layer& source, Grey mode);

/// More saturation, or less for a negative amount.
Layer Vibrance(const Layer& source, double amount = 40);

/// The red value mapped onto the gradient from dark to light.
Layer DuoTone(const Layer& source, QRgb light, QRgb dark);

/// The source in shades of one colour: each grey level becomes the colour re-lit to that level.
Layer TintImageOperation(const Layer& source, QRgb colour = 0xDDC9AE);

/// The same, with the luminosity that each grey level is to have.
Layer shadesOf(const Layer& source, QRgb colour, const std::function<double(int)>& luminosity);

/// A grey ramp: black up to the lower level, white from the upper one.
Layer FastSmoothThreshold(const Layer& source, double lower = 127, double upper = 255);

/// Each channel through a logistic curve; opaque.
Layer Sigmoid(const Layer& source, double steepness = 1, double height = 1);

/// The negative; opaque.
Layer InvertImage(const Layer& source);

/// Adds an amount to each channel.
Layer LevelToBmp(const Layer& source, double red = 0, double green = 0, double blue = 0);
