/*
 * Blends rows of pixels with Highway, which compiles the kernels once for each CPU target and
 * picks one at run time. `blendRow` dispatches to `blendLanes`, which turns the mode into a
 * template argument, so the loops carry no test of it. Channels are worked on as floats and
 * rounded when they are packed again. An opaque base takes a shorter path than one with alpha, and
 * two modes change alpha alone.
 */
#include "raster/kernels/Kernels.h"

#undef HWY_TARGET_INCLUDE
// Highway includes this path again for each target, so it has to follow the file when that is
// moved or renamed.
#define HWY_TARGET_INCLUDE "raster/kernels/BlendKernel.cpp"
#include <hwy/foreach_target.h>

#include "raster/kernels/Lanes-inl.h"

HWY_BEFORE_NAMESPACE();
namespace kernels::HWY_NAMESPACE {

template <Blend mode, class D, class V = hn::Vec<D>>
HWY_INLINE V mixed(D d, V below, V top) {
    const V full = hn::Set(d, 255);
    const V product = below * top * hn::Set(d, 1.0F / 255);
    if constexpr (mode == Blend::Multiply) {
        return product;
    } else if constexpr (mode == Blend::Screen) {
        return below + top - product;
    } else if constexpr (mode == Blend::Overlay || mode == Blend::HardLight) {
        const V screen = below + top - product;
        // Overlay and HardLight differ only in which side chooses. For 100 below and 200 on top,
        // Overlay doubles the product to about 157, while HardLight takes the screen side, about
        // 188.
        const V chooser = mode == Blend::Overlay ? below : top;
        return hn::IfThenElse(chooser < hn::Set(d, 128), product + product, screen + screen - full);
    } else if constexpr (mode == Blend::Lighten) {
        return hn::Max(below, top);
    } else if constexpr (mode == Blend::Darken) {
        return hn::Min(below, top);
    } else if constexpr (mode == Blend::Add) {
        return hn::Min(below + top, full);
    } else if constexpr (mode == Blend::Subtract) {
        return hn::Max(below - top, hn::Zero(d));
    } else {
        return top;
    }
}

/// One channel over an opaque base.
template <Blend mode, int shift, class D, class Pixels>
HWY_INLINE Pixels overOpaque(D d, Pixels base, Pixels top, hn::Vec<D> cover) {
    const auto below = channel<shift>(d, base);
    // A cover of 0 leaves the base as it is, and 1 gives the mixed colour in full.
    return rounded<shift>(d, below + cover * (mixed<mode>(d, below, channel<shift>(d, top)) - below));
}

/// One channel of source-over: the mode acts as far as there is a base, and `share` is the top's part of the result.
template <Blend mode, int shift, class D, class Pixels>
HWY_INLINE Pixels overTransparent(D d, Pixels base, Pixels top, hn::Vec<D> baseAlpha, hn::Vec<D> share) {
    const auto below = channel<shift>(d, base);
    const auto above = channel<shift>(d, top);
    // Over a clear base there is nothing to mix with, so the top's own colour is laid; over an
    // opaque one the mode acts in full.
    const auto laid = above + baseAlpha * (mixed<mode>(d, below, above) - above);
    return rounded<shift>(d, below + share * (laid - below));
}

template <Blend mode, class D, class Pixels>
HWY_INLINE Pixels blendPixels(D d, Pixels base, Pixels top, BlendRule rule) {
    const auto one = hn::Set(d, 1);
    // Brings the top's alpha and the rule's together as a fraction: 128 at a rule alpha of 0.5
    // gives about 0.25.
    const auto cover = channel<alphaShift>(d, top) * hn::Set(d, rule.alpha / 255);
    if constexpr (mode == Blend::Erase || mode == Blend::Alpha) {
        const auto kept = mode == Blend::Erase ? one - cover : cover;
        // The exclusive or clears the alpha byte and keeps the colours. A base alpha of 200 under
        // a cover of 0.25 becomes 150 with Erase and 50 with Alpha.
        return (base ^ only<alphaShift>(d, base)) | rounded<alphaShift>(d, channel<alphaShift>(d, base) * kept);
    } else if (rule.opaqueBase) {
        // Copies the base's alpha byte and ignores it in the mix, so `opaqueBase` must be set only
        // when that alpha is 255 throughout the row.
        return only<alphaShift>(d, base) | overOpaque<mode, redShift>(d, base, top, cover) |
               overOpaque<mode, greenShift>(d, base, top, cover) | overOpaque<mode, blueShift>(d, base, top, cover);
    } else {
        const auto baseAlpha = channel<alphaShift>(d, base) * hn::Set(d, 1.0F / 255);
        const auto alpha = cover + baseAlpha * (one - cover);
        // When both alphas are 0 the floor avoids 0 / 0, and a share of 0 keeps the base's colour.
        // With base alpha and cover both 0.5, alpha is 0.75 and the share two thirds.
        const auto share = cover / hn::Max(alpha, hn::Set(d, 1e-12F));
        return rounded<alphaShift>(d, alpha * hn::Set(d, 255)) |
               overTransparent<mode, redShift>(d, base, top, baseAlpha, share) |
               overTransparent<mode, greenShift>(d, base, top, baseAlpha, share) |
               overTransparent<mode, blueShift>(d, base, top, baseAlpha, share);
    }
}

template <Blend mode>
HWY_FLATTEN void blendIn(const QRgb* base, const QRgb* top, QRgb* to, int count, BlendRule rule) {
    // A lambda does not inherit the target attributes of the function around it, hence `HWY_ATTR`.
    forLanes(count, [&](auto d, int x) HWY_ATTR {
        storePixels(d, blendPixels<mode>(d, loadPixels(d, base + x), loadPixels(d, top + x), rule), to + x);
    });
}

void blendLanes(const QRgb* base, const QRgb* top, QRgb* to, int count, const BlendRule& rule) {
    // There is no default, so a new mode needs a case here; without one the row would be left
    // unwritten.
    switch (rule.mode) {
    case Blend::Normal: return blendIn<Blend::Normal>(base, top, to, count, rule);
    case Blend::Multiply: return blendIn<Blend::Multiply>(base, top, to, count, rule);
    case Blend::Screen: return blendIn<Blend::Screen>(base, top, to, count, rule);
    case Blend::Overlay: return blendIn<Blend::Overlay>(base, top, to, count, rule);
    case Blend::HardLight: return blendIn<Blend::HardLight>(base, top, to, count, rule);
    case Blend::Lighten: return blendIn<Blend::Lighten>(base, top, to, count, rule);
    case Blend::Darken: return blendIn<Blend::Darken>(base, top, to, count, rule);
    case Blend::Add: return blendIn<Blend::Add>(base, top, to, count, rule);
    case Blend::Subtract: return blendIn<Blend::Subtract>(base, top, to, count, rule);
    case Blend::Erase: return blendIn<Blend::Erase>(base, top, to, count, rule);
    case Blend::Alpha: return blendIn<Blend::Alpha>(base, top, to, count, rule);
    }
}

} // namespace kernels::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace kernels {

// Makes the table of each target's `blendLanes` that the dispatch below chooses from.
HWY_EXPORT(blendLanes);

std::vector<std::int64_t> compiledTargets() {
    std::vector<std::int64_t> targets;
    // Takes the set bits from the lowest up, one for each target: 0b1010 gives 2 and then 8.
    for (std::int64_t left = HWY_TARGETS; left != 0; left &= left - 1)
        targets.push_back(left & -left);
    return targets;
}

void blendRow(const QRgb* base, const QRgb* top, QRgb* to, int count, const BlendRule& rule) {
    HWY_DYNAMIC_DISPATCH(blendLanes)(base, top, to, count, rule);
}

} // namespace kernels
#endif
