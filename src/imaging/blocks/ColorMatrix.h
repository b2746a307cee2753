#pragma once

#include "raster/Colour.h"

/// A chain of colour adjustments as one 5 x 5 matrix, for `filtered`. The adjustment made last acts on a pixel first.
class ColorMatrix {
public:
    using Values = std::array<double, 25>;

    static constexpr double lumR = 0.212671;
    static constexpr double lumG = 0.71516;
    static constexpr double lumB = 0.072169;

    explicit ColorMatrix(const ColourFilter& start = colourTransform({1, 1, 1}));

    /// These three take -100..100.
    ColorMatrix& adjustBrightness(double value);
    ColorMatrix& adjustContrast(double value);
    ColorMatrix& adjustSaturation(double value);
    ColorMatrix& adjustHue(double degrees);
    /// Takes -1..1.
    ColorMatrix& adjustExposure(double value);
    /// Takes -50..50.
    ColorMatrix& adjustTemperature(double value);
    ColorMatrix& adjustTint(QRgb colour, double amount);
    ColorMatrix& adjustColor(double brightness, double contrast, double saturation, double hue);
    ColorMatrix& multiplyMatrix(const Values& right);

    operator ColourFilter() const;

private:
    ColorMatrix& adjust(const ColourFilter& adjustment);

    Values m_values;
};
