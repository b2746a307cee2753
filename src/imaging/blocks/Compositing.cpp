/*
 * Combines layers by blending, through lookup tables or by moving rows. The blends come down to
 * `blended`, with `solid` supplying plain colours of the base's size. `OffsetHor` and `OffsetVer`
 * instead return a layer with a row function, which holds the source's reader and fetches the
 * source row when a row is asked for.
 */
#include "imaging/blocks/Compositing.h"

#include "raster/Colour.h"
#include "raster/Fill.h"
#include "raster/Rounding.h"
#include "raster/Scratch.h"

namespace {

constexpr QRgb white = 0xFFFFFF;

/// Where in 0..length - 1 the first pixel of a line comes from when the line is moved by `n`.
int wrappedStart(double n, int length) {
    // The remainder of a negative number is negative in C++, hence the added length; the second
    // remainder brings a sum equal to the length back to 0. With length 10, moving by 3 gives 7
    // and moving by -3 gives 3.
    return (-roundHalfUp(n) % length + length) % length;
}

} // namespace

Layer TwoImageBlend(const Layer& base, const Layer& top, Blend mode, double alpha) {
    return blended(base, top, {.mode = mode, .alpha = alpha});
}

Layer TwoImageBlend(const Layer& base, QRgb colour, Blend mode, double alpha) {
    return TwoImageBlend(base, solid(base.size(), colour), mode, alpha);
}

Layer TwoImageBlendOnWhite(const Layer& base, const Layer& top, Blend mode, double baseAlpha) {
    return TwoImageBlend(TwoImageBlend(solid(base.size(), white), base, Blend::Normal, baseAlpha), top, mode);
}

Layer FastExclusion(const Layer& source, double red, double green, double blue) {
    // Sum minus product plus excess, each stored in 8 bits, depends on the channel's value alone: one table each.
    const auto table = [](double colour, Channel channel) {
        const auto stored = [](double value) { return std::clamp(roundHalfUp(value), 0, 255); };
        ChannelTable entries{};
        for (int x = 0; x < 256; ++x) {
            // The last term returns what the first sum lost above 255. For x = 200 and colour =
            // 100: 255 - 157 = 98, plus 45 gives 143.
            const int value =
                stored(stored(stored(x + colour) - stored(2 * x * colour / 255)) + stored(x + colour - 255));
            entries[x] = static_cast<QRgb>(value) << static_cast<int>(channel);
        }
        return entries;
    };
    return paletteMapped(source, {table(red, Channel::Red), table(green, Channel::Green), table(blue, Channel::Blue)});
}

Layer OffsetHor(const Layer& source, double n) {
    return {source.size(), source.kind(),
            [read = source.reader(), width = source.width(), start = wrappedStart(n, source.width()),
             sourceRow = Scratch<QRgb>()](int y, QRgb* buffer) mutable {
                // The source row gets its own scratch room because `std::rotate_copy` may not
                // write over the range it reads. The lambda is mutable for that room.
                const QRgb* row = read(y, sourceRow.room(width));
                std::rotate_copy(row, row + start, row + width, buffer);
                return buffer;
            }};
}

Layer OffsetVer(const Layer& source, double n) {
    return {source.size(), source.kind(),
            [read = source.reader(), height = source.height(), start = wrappedStart(n, source.height())](
                int y, QRgb* buffer) { return read((y + start) % height, buffer); }};
}

Layer OffsetBoth(const Layer& source, double dx, double dy) {
    return blended(solid(source.size(), white), source, {.at = {roundHalfUp(dx), roundHalfUp(dy)}});
}

Layer FourImageFillSprt(const Layer& a, const Layer& b, const Layer& c, const Layer& d) {
    Layer grid = blended(solid(a.size() * 2, white), a);
    grid = blended(grid, b, {.at = {a.width(), 0}});
    grid = blended(grid, c, {.at = {0, a.height()}});
    // Relies on the four sizes being equal: with pictures of 100 x 80 the grid is 200 x 160 and d
    // starts at 100, 80.
    return blended(grid, d, {.at = {c.width(), b.height()}});
}
