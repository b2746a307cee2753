/*
 * Packs and unpacks colours, weighs their luminosity, and shifts a colour to a target luminosity
 * by adding the same amount to its channels and then settling what leaves the range.
 */
#include "imaging/blocks/RGBColor.h"

#include "raster/Rounding.h"

#include <algorithm>
#include <array>

namespace RGBColor {
namespace {

/// Raises negative channels to 0, and takes the luminosity that this adds from the channels above 0.
void settleDeficit(std::array<double, 3>& channels) {
    constexpr std::array weights{knLumR, knLumG, knLumB};
    // Repeats because paying can push a small channel below 0. From -50, 100, 20 the first round
    // gives 0, 77.68, -2.32 and the second 0, 77.37, 0.
    while (*std::min_element(channels.begin(), channels.end()) < 0) {
        double deficit = 0;
        double payingWeight = 0;
        for (int i = 0; i < 3; ++i) {
            if (channels[i] > 0) {
                payingWeight += weights[i];
            } else {
                deficit += channels[i] * weights[i];
                channels[i] = 0;
            }
        }
        for (double& channel : channels)
            if (channel > 0)
                channel += deficit / payingWeight;
    }
}

} // namespace

QRgb RGBtoUint(double r, double g, double b) {
    // Cuts off fractions and masks nothing, so a channel above 255 would spill into the next one.
    return static_cast<QRgb>(r) << 16 | static_cast<QRgb>(g) << 8 | static_cast<QRgb>(b);
}

double RedFromUint(QRgb colour) {
    return qRed(colour);
}

double GreenFromUint(QRgb colour) {
    return qGreen(colour);
}

double BlueFromUint(QRgb colour) {
    return qBlue(colour);
}

QRgb UintFromOb(const Channels& colour) {
    return RGBtoUint(colour.nR, colour.nG, colour.nB);
}

int LuminosityFromRGB(double r, double g, double b) {
    return std::clamp(roundHalfUp(knLumR * r + knLumG * g + knLumB * b), 0, 255);
}

int LuminosityFromUint(QRgb colour) {
    return LuminosityFromRGB(RedFromUint(colour), GreenFromUint(colour), BlueFromUint(colour));
}

Channels AdjustLumRGB(double r, double g, double b, double target) {
    // Brightening works on the negative, where an excess over 255 is a deficit under 0.
    const double change = target - LuminosityFromRGB(r, g, b);
    // Only one end of the range can be crossed, depending on the sign of the change, so mirroring
    // lets `settleDeficit` serve both. Lighting 200, 100, 50 from 127 to 200 gives 273, 173, 123,
    // mirrored -18, 82, 132, and ends as 255, 182, 132.
    const auto facing = [=](auto channel) { return change > 0 ? 255 - channel : channel; };
    std::array channels{facing(r + change), facing(g + change), facing(b + change)};
    settleDeficit(channels);
    const auto whole = [&](int i) { return facing(static_cast<int>(channels[i])); };
    return {whole(0), whole(1), whole(2)};
}

} // namespace RGBColor
