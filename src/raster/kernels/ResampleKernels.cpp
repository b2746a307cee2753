/*
 * Adds weighted rows of pixels to float sums, and turns finished sums back into pixels. Both steps
 * treat a row as a run of bytes, four to a pixel, so channels need not be told apart and the sums
 * keep the byte order of memory. The sums are added to, never cleared, so they must hold their
 * starting values before the first row.
 */
#include "raster/kernels/Kernels.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "raster/kernels/ResampleKernels.cpp"
#include <hwy/foreach_target.h>

#include "raster/kernels/Lanes-inl.h"

HWY_BEFORE_NAMESPACE();
namespace kernels::HWY_NAMESPACE {

template <class D>
HWY_INLINE auto loadBytes(D d, const QRgb* pixels, int byte) {
    const auto bytes = hn::LoadU(hn::Rebind<std::uint8_t, D>(), reinterpret_cast<const std::uint8_t*>(pixels) + byte);
    return hn::ConvertTo(d, hn::PromoteTo(hn::RebindToSigned<D>(), bytes));
}

HWY_FLATTEN void accumulateLanes(const QRgb* from, const QRgb* factors, float weight, float* sums, int count) {
    forLanes(4 * count, [&](auto d, int i) HWY_ATTR {
        // A product of two bytes reaches 65025, so the weight must also scale it down: 200 times
        // 255 at a weight of 1/255 adds 200.
        const auto values = factors ? loadBytes(d, from, i) * loadBytes(d, factors, i) : loadBytes(d, from, i);
        hn::StoreU(hn::LoadU(d, sums + i) + values * hn::Set(d, weight), d, sums + i);
    });
}

HWY_FLATTEN void packLanes(const float* sums, QRgb* to, int count) {
    forLanes(4 * count, [&](auto d, int i) HWY_ATTR {
        const hn::Rebind<std::uint8_t, decltype(d)> bytes;
        // Nothing is capped here, and truncation keeps the low byte: a sum of 256 would come out
        // as 0.
        hn::StoreU(hn::TruncateTo(bytes, rounded<0>(d, hn::LoadU(d, sums + i))), bytes,
                   reinterpret_cast<std::uint8_t*>(to) + i);
    });
}

} // namespace kernels::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace kernels {

HWY_EXPORT(accumulateLanes);
HWY_EXPORT(packLanes);

void accumulateRow(const QRgb* from, const QRgb* factors, float weight, float* sums, int count) {
    HWY_DYNAMIC_DISPATCH(accumulateLanes)(from, factors, weight, sums, count);
}

void packRow(const float* sums, QRgb* to, int count) {
    HWY_DYNAMIC_DISPATCH(packLanes)(sums, to, count);
}

} // namespace kernels
#endif
