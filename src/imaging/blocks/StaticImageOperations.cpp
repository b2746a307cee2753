/*
 * Thin wrappers that turn a recipe's numbers into one box blur or one colour filter.
 */
#include "imaging/blocks/StaticImageOperations.h"

#include "raster/Blur.h"
#include "raster/Colour.h"

namespace StaticImageOperations {

Image BlurChange(const Layer& source, double passes, double x, double y) {
    return boxBlur(source, {.x = x, .y = y, .passes = static_cast<int>(passes)});
}

Layer ContrastChange(const Layer& source, double factor, double alpha) {
    // Keeps 127 in place: a factor of 1.75 gives an offset of -95.25, and 127 * 1.75 - 95.25 is
    // 127 again.
    const double offset = 127 - 127 * factor;
    return faded(filtered(source, colourTransform({factor, factor, factor}, {offset, offset, offset})),
                 std::min(alpha, 1.0));
}

Layer ChannelMixer(const Layer& source, double red, double green, double blue) {
    return filtered(source, greyFilter({red, green, blue}));
}

} // namespace StaticImageOperations
