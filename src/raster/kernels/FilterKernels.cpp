/*
 * Recolours rows of pixels with a matrix of four rows by five columns, and runs 3 by 3
 * convolutions over them, several pixels at a time. The functions at the end choose the build of
 * the lane functions that fits the processor and pass their arguments on. The lane functions
 * unpack channels to floats of 0..255, add them up by weight, then cap, round and join the results
 * to pixels.
 */
#include "raster/kernels/Kernels.h"

#undef HWY_TARGET_INCLUDE
// Highway includes this very file again for each instruction set, so the path must follow the file
// when it moves.
#define HWY_TARGET_INCLUDE "raster/kernels/FilterKernels.cpp"
#include <hwy/foreach_target.h>

#include "raster/kernels/Lanes-inl.h"

HWY_BEFORE_NAMESPACE();
namespace kernels::HWY_NAMESPACE {

template <bool changesAlpha>
void filterPixels(const QRgb* from, QRgb* to, int count, const std::array<float, 20> filter) {
    // A pixel is loaded in full before its result is stored at the same index, which is why `to`
    // may be `from`.
    forLanes(count, [&](auto d, int x) HWY_ATTR {
        const auto pixels = loadPixels(d, from + x);
        const auto weighed = [&](int row) HWY_ATTR {
            // A filter row holds the weights of red, green, blue and alpha, then a constant in
            // levels of 0..255. With 0.5, 0, 0, 0 and 10, a red of 100 becomes 60.
            const float* weight = &filter[row * 5];
            const auto sum = channel<redShift>(d, pixels) * hn::Set(d, weight[0]) +
                             channel<greenShift>(d, pixels) * hn::Set(d, weight[1]) +
                             channel<blueShift>(d, pixels) * hn::Set(d, weight[2]) + hn::Set(d, weight[4]);
            return sum + channel<alphaShift>(d, pixels) * hn::Set(d, weight[3]);
        };
        // Without a change of alpha the fourth filter row is not read, and the alpha bits pass
        // through unrounded.
        const auto alpha = changesAlpha ? capped<alphaShift>(d, weighed(3)) : only<alphaShift>(d, pixels);
        const auto colour =
            capped<redShift>(d, weighed(0)) | capped<greenShift>(d, weighed(1)) | capped<blueShift>(d, weighed(2));
        storePixels(d, alpha | colour, to + x);
    });
}

HWY_FLATTEN void filterLanes(const QRgb* from, QRgb* to, int count, const std::array<float, 20>& filter,
                             bool changesAlpha) {
    if (changesAlpha)
        filterPixels<true>(from, to, count, filter);
    else
        filterPixels<false>(from, to, count, filter);
}

HWY_FLATTEN void convolveLanes(const std::array<const QRgb*, 3>& rows, QRgb* to, int count,
                               const std::array<float, 9>& weights) {
    forLanes(count, [&](auto d, int x) HWY_ATTR {
        auto red = hn::Zero(d);
        auto green = red;
        auto blue = red;
        HWY_UNROLL(9)
        for (int tap = 0; tap < 9; ++tap) {
            // Tap 5 is row 1, one pixel to the right. Neighbours are read from the source after
            // earlier pixels were stored, so `to` must not be one of the rows.
            const auto pixels = loadPixels(d, rows[tap / 3] + x + tap % 3 - 1);
            const auto weight = hn::Set(d, weights[tap]);
            red += channel<redShift>(d, pixels) * weight;
            green += channel<greenShift>(d, pixels) * weight;
            blue += channel<blueShift>(d, pixels) * weight;
        }
        // Sums can leave 0..255: with a middle weight of 9 and -1 around it, 250 among 200s gives
        // 650, capped to 255.
        const auto colour = capped<redShift>(d, red) | capped<greenShift>(d, green) | capped<blueShift>(d, blue);
        // Alpha is not convolved; it comes from the middle pixel.
        storePixels(d, only<alphaShift>(d, loadPixels(d, rows[1] + x)) | colour, to + x);
    });
}

} // namespace kernels::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace kernels {

HWY_EXPORT(filterLanes);
HWY_EXPORT(convolveLanes);

void filterRow(const QRgb* from, QRgb* to, int count, const std::array<float, 20>& filter, bool changesAlpha) {
    HWY_DYNAMIC_DISPATCH(filterLanes)(from, to, count, filter, changesAlpha);
}

void convolveRow(const std::array<const QRgb*, 3>& rows, QRgb* to, int count, const std::array<float, 9>& weights) {
    HWY_DYNAMIC_DISPATCH(convolveLanes)(rows, to, count, weights);
}

} // namespace kernels
#endif
