/*
 * Turns rows into columns: pixel x of row y lands at pixel y of row x. The area is walked in
 * square tiles, and a full tile in blocks of four by four that are turned with vector shuffles,
 * while tiles cut off by an edge go pixel by pixel. Source and target must not overlap, since
 * blocks are written while others are still unread.
 */
#include "raster/kernels/Kernels.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "raster/kernels/TransposeKernel.cpp"
#include <hwy/foreach_target.h>

#include "raster/kernels/Lanes-inl.h"

HWY_BEFORE_NAMESPACE();
namespace kernels::HWY_NAMESPACE {

constexpr int block = 4;

// `width` and `height` are those of the source, so the target receives `width` rows of `height`
// pixels.
HWY_INLINE void transposeSlowly(const QRgb* from, std::ptrdiff_t fromStride, QRgb* to, std::ptrdiff_t toStride,
                                int width, int height) {
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            to[x * toStride + y] = from[y * fromStride + x];
}

HWY_INLINE void transposeBlock(const QRgb* from, std::ptrdiff_t fromStride, QRgb* to, std::ptrdiff_t toStride) {
#if HWY_TARGET == HWY_SCALAR
    // The scalar target has vectors of a single lane, which cannot hold a row of four pixels.
    transposeSlowly(from, fromStride, to, toStride, block, block);
#else
    const hn::FixedTag<QRgb, block> d;
    const auto row0 = hn::LoadU(d, from);
    const auto row1 = hn::LoadU(d, from + fromStride);
    const auto row2 = hn::LoadU(d, from + 2 * fromStride);
    const auto row3 = hn::LoadU(d, from + 3 * fromStride);
    // Two rounds of interleaving do the turn. With rows a, b, c and d, `evenLeft` is a0 c0 a1 c1
    // and `oddLeft` is b0 d0 b1 d1; interleaving their lower halves gives a0 b0 c0 d0, the first
    // column.
    const auto evenLeft = hn::InterleaveLower(d, row0, row2);
    const auto oddLeft = hn::InterleaveLower(d, row1, row3);
    const auto evenRight = hn::InterleaveUpper(d, row0, row2);
    const auto oddRight = hn::InterleaveUpper(d, row1, row3);
    hn::StoreU(hn::InterleaveLower(d, evenLeft, oddLeft), d, to);
    hn::StoreU(hn::InterleaveUpper(d, evenLeft, oddLeft), d, to + toStride);
    hn::StoreU(hn::InterleaveLower(d, evenRight, oddRight), d, to + 2 * toStride);
    hn::StoreU(hn::InterleaveUpper(d, evenRight, oddRight), d, to + 3 * toStride);
#endif
}

void transposeLanes(const QRgb* from, std::ptrdiff_t fromStride, QRgb* to, std::ptrdiff_t toStride, int width,
                    int height) {
    // A tile is one cache line wide and high, so that each line is used up while it is at hand.
    constexpr int tile = 16;
    for (int top = 0; top < height; top += tile) {
        for (int left = 0; left < width; left += tile) {
            // The strides are signed, so with a negative one `from` or `to` points at the row that
            // is last in memory.
            const QRgb* source = from + top * fromStride + left;
            QRgb* target = to + left * toStride + top;
            // At a width of 40 the tile at 32 has only 8 columns left; whole blocks are used only
            // where all 16 by 16 pixels exist.
            if (top + tile > height || left + tile > width) {
                transposeSlowly(source, fromStride, target, toStride, HWY_MIN(tile, width - left),
                                HWY_MIN(tile, height - top));
                continue;
            }
            for (int x = 0; x < tile; x += block)
                for (int y = 0; y < tile; y += block)
                    transposeBlock(source + y * fromStride + x, fromStride, target + x * toStride + y, toStride);
        }
    }
}

} // namespace kernels::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace kernels {

HWY_EXPORT(transposeLanes);

void transpose(const QRgb* from, std::ptrdiff_t fromStride, QRgb* to, std::ptrdiff_t toStride, QSize area) {
    HWY_DYNAMIC_DISPATCH(transposeLanes)(from, fromStride, to, toStride, area.width(), area.height());
}

} // namespace kernels
#endif
