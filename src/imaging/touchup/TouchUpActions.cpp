/*
 * Retouches a picture with one tool, chosen by the id given to `run`. Most tools build a changed
 * version of the source, by tint, blur or grey, and blend it back over the source; red-eye repair
 * works pixel by pixel instead. The flash spot tool needs two steps: `averageColour` measures the
 * skin in the dab, and `FlashSpotFixer` uses that colour as a ceiling.
 */
#include "imaging/touchup/TouchUpActions.h"

#include "imaging/blocks/Compositing.h"
#include "imaging/blocks/RGBColor.h"
#include "imaging/blocks/Tones.h"
#include "imaging/touchup/FacePaint.h"
#include "raster/Blur.h"
#include "raster/Fill.h"

namespace TouchUpActions {
namespace {

constexpr double washStrength = 0.36;

bool looksLikeSkin(QRgb pixel) {
    const int r = qRed(pixel);
    const int g = qGreen(pixel);
    const int b = qBlue(pixel);
    // The gap of 15 between red and green shuts out greys and yellows: (200, 150, 120) passes,
    // (200, 190, 120) does not.
    return r > b && r - g >= 15 && r >= 95 && g >= 40 && b >= 20 && b < 180;
}

} // namespace

Image RedEye(const Image& source, double k) {
    return mapPixels(source, source.kind(), [k](QRgb pixel) {
        const double r = qRed(pixel);
        const double g = qGreen(pixel);
        const double b = qBlue(pixel);
        // The score is the excess of red, times `k`, less the pixel's weighted brightness, so a
        // higher `k` catches more. For (200, 30, 30), `k` = 1 gives 170 - 72.5 = 97.5 and the
        // pixel stays; `k` = 1.5 gives 182.5 and it is repaired. A grey has no excess and is left
        // alone.
        if (k * (r - (g + b) / 2) - (0.25 * r + 0.6 * g + 0.15 * b) <= 150)
            return pixel;
        const double green = 0.8 * g + 0.2 * b;
        // Red is rebuilt mostly from green and blue, so that pixel's red falls from 200 to 38.5
        // while its alpha is kept.
        return (pixel & ~RGB_MASK) | RGBColor::RGBtoUint(0.05 * r + 0.6 * g + 0.35 * b, green, 0.2 * green + 0.8 * b);
    });
}

Image EyeColor(const Image& source, QRgb colour, double alpha) {
    return TwoImageBlend(source, TintImageOperation(source, colour), Blend::Normal, alpha);
}

Image LipStick(const Image& source, QRgb colour, double alpha) {
    return TwoImageBlend(source, FacePaint(source, colour), Blend::Normal, alpha);
}

Image SkinColor(const Image& source, QRgb colour, double k) {
    return TwoImageBlend(source, colour, Blend::Overlay, washStrength * k);
}

Image Blush(const Image& source, QRgb colour, double k) {
    return TwoImageBlend(source, colour, Blend::Normal, washStrength * k);
}

Image wrinkleRemover(const Image& source, double radius, int passes) {
    return boxBlur(source, {.x = radius, .y = radius, .passes = passes});
}

Image FlashSpotFixer(const Image& dab, QRgb caps, double k) {
    // `averageColour` gives 0 when it finds no skin, and a cap of 0 would blacken the dab. White
    // caps leave its colours as they are.
    if (qRed(caps) == 0 || qGreen(caps) == 0 || qBlue(caps) == 0)
        caps = 0xFFFFFF;
    const Layer capped = mapPixels(dab, dab.kind(), [caps](QRgb pixel) {
        return qRgba(std::min(qRed(pixel), qRed(caps)), std::min(qGreen(pixel), qGreen(caps)),
                     std::min(qBlue(pixel), qBlue(caps)), qAlpha(pixel));
    });
    // The dab comes back partly transparent, fading to nothing at the gradient's end, so it leaves
    // no hard edge. With `k` = 0.75 the middle has alpha 0.5.
    return masked(capped,
                  radialGradient(dab.size(), {{.ratio = 0, .alpha = 0.5 * k / 0.75}, {.ratio = 255, .alpha = 0}}));
}

Image TeethWhiten(const Image& source) {
    return TwoImageBlend(source, BlackWhiteAs(source, Grey::Luminance), Blend::Lighten);
}

Image BlemishFixer(const Image& source, double blurX, double blurY, int passes) {
    // Lighten keeps the brighter of source and blur, so dark specks fill in from their
    // surroundings and lighter detail stays.
    return TwoImageBlend(source, boxBlur(source, {.x = blurX, .y = blurY, .passes = passes}), Blend::Lighten);
}

QRgb averageColour(const Image& image) {
    double red = 0;
    double green = 0;
    double blue = 0;
    double count = 0;
    // Walks the image as one run of pixels, which relies on its rows following each other without
    // padding.
    std::for_each(image.row(0), image.row(image.height()), [&](QRgb pixel) {
        if (looksLikeSkin(pixel)) {
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
            ++count;
        }
    });
    // The test avoids dividing by zero. An average of real skin pixels has no channel near 0, so 0
    // can stand for "none found".
    return count > 0 ? RGBColor::RGBtoUint(red / count, green / count, blue / count) : 0;
}

Image run(const QString& id, const Image& source, const Settings& settings) {
    if (id == "redeye")
        return RedEye(source, settings.intensity);
    // Blur radii are multiplied by the scale so that they cover the same part of a larger copy: at
    // scale 2 the radius is 16.
    if (id == "blemishfix")
        return BlemishFixer(source, 8 * settings.scale, 8 * settings.scale);
    if (id == "teethwhiten")
        return TeethWhiten(source);
    if (id == "wrinkles")
        return wrinkleRemover(source, settings.intensity * settings.scale);
    if (id == "flashspot")
        return FlashSpotFixer(source, averageColour(source), settings.intensity);
    if (id == "eyecolor")
        return EyeColor(source, settings.colour, settings.intensity);
    if (id == "lipstick")
        return LipStick(source, settings.colour, settings.intensity);
    if (id == "skincolor")
        return SkinColor(source, settings.colour, settings.intensity);
    if (id == "blush")
        return Blush(source, settings.colour, settings.intensity);
    // An unknown id changes nothing and reports no error.
    return source;
}

} // namespace TouchUpActions
