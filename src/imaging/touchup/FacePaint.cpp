/*
 * Picks a brightness curve for the paint colour and hands it to `shadesOf`, which recolours the
 * source through it. Pure black and white take fixed splines; other colours take a line bent at
 * the average face's level.
 */
#include "imaging/touchup/FacePaint.h"

#include "imaging/blocks/RGBColor.h"
#include "imaging/blocks/SplineInterpolator.h"
#include "imaging/blocks/Tones.h"

namespace {

const Curve kaobWhiteCurve{{0, 147}, {96, 175}, {255, 255}};
const Curve kaobBlackCurve{{0, 0}, {203, 87}, {255, 255}};
constexpr double averageFaceLuminosity = 168.3;
constexpr double linearPercent = 0.8;
constexpr double darkenPercent = 0.8;

/// Two straight pieces that move the average face to `painted`, and leave black and white alone.
double faceCurve(int level, double painted) {
    if (level < averageFaceLuminosity)
        return level * painted / averageFaceLuminosity;
    return painted + (255 - painted) * (level - averageFaceLuminosity) / (255 - averageFaceLuminosity);
}

} // namespace

Layer FacePaint(const Layer& source, QRgb colour) {
    // With its alpha left in, opaque black would not equal 0 and would miss its spline.
    colour &= RGB_MASK;
    if (colour == 0 || colour == 0xFFFFFF) {
        const SplineInterpolator curve(colour == 0 ? kaobBlackCurve : kaobWhiteCurve);
        return shadesOf(source, colour, [&](int level) { return curve.Interpolate(level); });
    }
    const double lighter = RGBColor::LuminosityFromUint(colour) - averageFaceLuminosity;
    // Lighter paint moves the average face half the way, darker paint four fifths: luminosity 68.3
    // gives 168.3 - 80 = 88.3.
    const double painted = averageFaceLuminosity + (lighter > 0 ? lighter / 2 : darkenPercent * lighter);
    // A fifth of the original level stays, so with that paint an average face ends at 104.3.
    return shadesOf(source, colour,
                    [=](int level) { return level + linearPercent * (faceCurve(level, painted) - level); });
}
