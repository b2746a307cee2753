/*
 * Changes the colours of layers pixel by pixel. Filters go to a kernel as a matrix of four rows by
 * five numbers, palette maps look each channel up in a table, and channel copies shift single
 * bytes. Where a change would have no effect, filtered() and withoutAlpha() hand back the source.
 */
#include "raster/Colour.h"

#include "raster/Scratch.h"
#include "raster/kernels/Kernels.h"

#include <stdexcept>

namespace {

constexpr QRgb alphaBits = 0xFF000000;
constexpr ColourFilter identity = colourTransform({1, 1, 1});
// Where alpha's five numbers begin, after three rows of five.
constexpr int alphaRow = 15;

} // namespace

Layer filtered(const Layer& source, const ColourFilter& filter) {
    if (filter == identity)
        return source;
    // Only a changed alpha row makes the result transparent in kind, so a pure colour filter keeps
    // an opaque source opaque.
    const bool changesAlpha = !std::equal(filter.begin() + alphaRow, filter.end(), identity.begin() + alphaRow);
    std::array<float, 20> weights{};
    std::copy(filter.begin(), filter.end(), weights.begin());
    return mapRows(
        source, changesAlpha ? Image::Kind::Transparent : source.kind(),
        [=](const QRgb* from, QRgb* to, int count) { kernels::filterRow(from, to, count, weights, changesAlpha); });
}

Layer faded(const Layer& source, double alpha) {
    ColourFilter filter = identity;
    // Entry 18 is the weight of alpha in its own row. A factor of 1 leaves the identity, and
    // filtered() then returns the source.
    filter[alphaRow + 3] = alpha;
    return filtered(source, filter);
}

Layer withoutAlpha(const Layer& source) {
    if (source.isOpaque())
        return source;
    return mapPixels(source, Image::Kind::Opaque, [](QRgb pixel) { return pixel | alphaBits; });
}

// The curve runs once for each level and not for each pixel. A level sent to 200 is stored as
// 0xC80000, 0x00C800 and 0x0000C8; a value above 255 would spill into the next channel.
PaletteMapImageOperation curvePalette(const std::function<int(int)>& curve) {
    PaletteMapImageOperation palette;
    for (int level = 0; level < 256; ++level) {
        const auto value = static_cast<QRgb>(curve(level));
        palette.Reds[level] = value << 16;
        palette.Greens[level] = value << 8;
        palette.Blues[level] = value;
    }
    return palette;
}

Layer paletteMapped(const Layer& source, const PaletteMapImageOperation& palette) {
    // Zero tables add nothing, so a map that uses red alone needs one look-up for each pixel.
    if (palette.Greens == ChannelTable{} && palette.Blues == ChannelTable{})
        return mapPixels(source, source.kind(),
                         [reds = palette.Reds](QRgb pixel) { return (pixel & alphaBits) | reds[qRed(pixel)]; });
    return mapPixels(source, source.kind(), [palette](QRgb pixel) {
        // Entries are added as whole numbers, so the sum in each byte must stay within 255 or it
        // carries into the next channel.
        return (pixel & alphaBits) |
               (palette.Reds[qRed(pixel)] + palette.Greens[qGreen(pixel)] + palette.Blues[qBlue(pixel)]);
    });
}

Layer withChannel(const Layer& base, Channel to, const Layer& source, Channel from) {
    if (base.size() != source.size())
        throw std::invalid_argument("A channel is copied between pictures of one size");
    return {base.size(), to == Channel::Alpha ? Image::Kind::Transparent : base.kind(),
            [readBase = base.reader(), readSource = source.reader(), sourceRow = Scratch<QRgb>(), width = base.width(),
             toShift = static_cast<int>(to), fromShift = static_cast<int>(from)](int y, QRgb* buffer) mutable {
                const QRgb* kept = readBase(y, buffer);
                // The source row gets memory of its own, since the buffer may already hold the
                // base row.
                const QRgb* taken = readSource(y, sourceRow.room(width));
                std::transform(kept, kept + width, taken, buffer, [toShift, fromShift](QRgb pixel, QRgb other) {
                    // Clears the target byte and puts the other in: red 0x80 copied to the alpha
                    // of 0xFF102030 gives 0x80102030.
                    return (pixel & ~(0xFFU << toShift)) | (((other >> fromShift) & 0xFFU) << toShift);
                });
                return buffer;
            }};
}
