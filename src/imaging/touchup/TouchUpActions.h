#pragma once

#include "raster/Image.h"

#include <QString>

/// The look of each touch-up over a whole image; the paint layer brushes it in.
namespace TouchUpActions {

Image RedEye(const Image& source, double k);
Image EyeColor(const Image& source, QRgb colour = 0, double alpha = 0.7);
Image LipStick(const Image& source, QRgb colour = 0, double alpha = 0.7);
Image SkinColor(const Image& source, QRgb colour = 0, double k = 3);
Image Blush(const Image& source, QRgb colour = 0, double k = 1);
Image wrinkleRemover(const Image& source, double radius = 40, int passes = 2);
/// A soft round patch of a brush dab, no brighter than the caps 0xRRGGBB unless one of them is 0.
Image FlashSpotFixer(const Image& dab, QRgb caps, double k = 0.75);
Image TeethWhiten(const Image& source);
Image BlemishFixer(const Image& source, double blurX = 8, double blurY = 8, int passes = 2);

/// The mean 0xRRGGBB of the skin-like pixels; 0 when there are none.
QRgb averageColour(const Image& image);

/// What the user has chosen for a touch-up.
struct Settings {
    double intensity = 3;
    QRgb colour = 0;
    /// How many of the image's pixels stand for one of the preview's: blurs grow by it, so that the result looks like
    /// the preview.
    double scale = 1;
};

/// Runs the touch-up of a catalogue id; an unknown id changes nothing.
Image run(const QString& id, const Image& source, const Settings& settings);

} // namespace TouchUpActions
