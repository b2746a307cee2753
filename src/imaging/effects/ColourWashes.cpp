/*
 * Each wash is one overlay blend with a solid colour. The warming, cooling and violet filters
 * cover the photo itself at half opacity, while the sepia and warm black-and-white looks first
 * reduce it to luminance grey, so its own hues do not mix in.
 */
#include "imaging/effects/ColourWashes.h"

#include "imaging/blocks/Compositing.h"
#include "imaging/blocks/Tones.h"

Layer Sepia(const Layer& photo, QRgb colour) {
    return TwoImageBlend(BlackWhiteAs(photo, Grey::Luminance), colour, Blend::Overlay, 0.85);
}

Layer WarmingFilter(const Layer& photo) {
    return TwoImageBlend(photo, 0xEC8A00, Blend::Overlay, 0.5);
}

Layer CoolingFilter(const Layer& photo, int preset) {
    return TwoImageBlend(photo, preset == 1 ? 0x006DFF : 0x00B5FF, Blend::Overlay, 0.5);
}

Layer VioletFilter(const Layer& photo) {
    return TwoImageBlend(photo, 0x9B1DEA, Blend::Overlay, 0.5);
}

Layer BWWarmer(const Layer& photo) {
    return TwoImageBlend(flattened(BlackWhiteAs(photo, Grey::Luminance)), 0x8A7874, Blend::Overlay);
}
