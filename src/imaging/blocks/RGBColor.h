#pragma once

#include <QtGui/qrgb.h>

/// Luminosity of 0xRRGGBB colours, and moving a colour to another luminosity.
namespace RGBColor {

constexpr double knLumR = 0.3086;
constexpr double knLumG = 0.6094;
constexpr double knLumB = 0.082;

/// Whole channels of 0..255.
struct Channels {
    int nR = 0;
    int nG = 0;
    int nB = 0;
};

QRgb RGBtoUint(double r, double g, double b);
double RedFromUint(QRgb colour);
double GreenFromUint(QRgb colour);
double BlueFromUint(QRgb colour);
QRgb UintFromOb(const Channels& colour);
int LuminosityFromRGB(double r, double g, double b);
int LuminosityFromUint(QRgb colour);
/// The colour re-lit to a luminosity, keeping its hue as far as 0..255 allows.
Channels AdjustLumRGB(double r, double g, double b, double target);

} // namespace RGBColor
