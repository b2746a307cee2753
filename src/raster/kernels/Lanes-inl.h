// Highway compiles a kernel once for each instruction set, so this guard toggles instead of closing for good.
#if defined(ZOLVANI_LANES_INL_H) == defined(HWY_TARGET_TOGGLE)
#ifdef ZOLVANI_LANES_INL_H
#undef ZOLVANI_LANES_INL_H
#else
#define ZOLVANI_LANES_INL_H
#endif

#include <QtGui/qrgb.h>
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace kernels::HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

constexpr int blueShift = 0;
constexpr int greenShift = 8;
constexpr int redShift = 16;
constexpr int alphaShift = 24;

/// A hair over a half, so that an exact half which floats miss by their last bits still rounds up.
constexpr float roundingHalf = 0.5002F;

/// Calls `work(d, i)` for whole vectors of floats from 0 up to `count`, then for single lanes.
template <class Work>
HWY_INLINE void forLanes(int count, const Work& work) {
    const hn::CappedTag<float, 16> wide;
    const int lanes = static_cast<int>(hn::Lanes(wide));
    int i = 0;
    for (; i + lanes <= count; i += lanes)
        work(wide, i);
    for (; i < count; ++i)
        work(hn::CappedTag<float, 1>(), i);
}

template <class D>
HWY_INLINE auto loadPixels(D, const QRgb* from) {
    return hn::LoadU(hn::RebindToUnsigned<D>(), from);
}

template <class D, class Pixels>
HWY_INLINE void storePixels(D, Pixels pixels, QRgb* to) {
    hn::StoreU(pixels, hn::RebindToUnsigned<D>(), to);
}

/// The byte of one channel, where it is.
template <int shift, class D, class Pixels>
HWY_INLINE Pixels only(D, Pixels pixels) {
    return hn::And(pixels, hn::Set(hn::RebindToUnsigned<D>(), 0xFFU << shift));
}

/// One channel as numbers of 0..255.
template <int shift, class D, class Pixels>
HWY_INLINE auto channel(D d, Pixels pixels) {
    return hn::ConvertTo(d, hn::BitCast(hn::RebindToSigned<D>(), only<0>(d, hn::ShiftRight<shift>(pixels))));
}

/// Numbers known to lie in 0..255, rounded, in the byte of a channel.
template <int shift, class D>
HWY_INLINE auto rounded(D d, hn::Vec<D> value) {
    const auto whole = hn::ConvertTo(hn::RebindToSigned<D>(), hn::Add(value, hn::Set(d, roundingHalf)));
    return hn::ShiftLeft<shift>(hn::BitCast(hn::RebindToUnsigned<D>(), whole));
}

/// Any numbers, capped and rounded, in the byte of a channel.
template <int shift, class D>
HWY_INLINE auto capped(D d, hn::Vec<D> value) {
    return rounded<shift>(d, hn::Min(hn::Max(value, hn::Zero(d)), hn::Set(d, 255)));
}

} // namespace kernels::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#endif
