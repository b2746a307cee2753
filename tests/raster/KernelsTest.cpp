#include "raster/kernels/Kernels.h"
#include "raster/Reference.h"
#include "raster/Resample.h"
#include "support/Pixels.h"

#include <hwy/targets.h>

using namespace pixels;

namespace {

/// The instruction sets that the kernels are built for and this processor runs.
std::vector<std::int64_t> testedTargets() {
    std::vector<std::int64_t> targets = kernels::compiledTargets();
    std::erase_if(targets, [](std::int64_t target) { return (target & hwy::SupportedTargets()) == 0; });
    return targets;
}

/// Runs a step on every instruction set of this processor, over odd sizes and both kinds of image. All must give the
/// same pixels, and those of the plain version but for a float's last bit at a half.
void expectAgreement(const std::function<Image(const Image&)>& step, const std::function<Image(const Image&)>& plain,
                     int toleranceWhenTransparent = 1) {
    for (const QSize size : {QSize(1, 1), QSize(1, 19), QSize(2, 3), QSize(37, 1), QSize(16, 16), QSize(67, 35)}) {
        for (const auto kind : {Image::Kind::Opaque, Image::Kind::Transparent}) {
            const Image source = speckled(size, kind);
            SCOPED_TRACE(testing::PrintToString(source));
            const Image best = step(source);
            EXPECT_TRUE(alike(best, plain(source), source.isOpaque() ? 1 : toleranceWhenTransparent));
            for (const auto target : testedTargets()) {
                hwy::SetSupportedTargetsForTest(target);
                EXPECT_EQ(step(source), best) << hwy::TargetName(target);
            }
            hwy::SetSupportedTargetsForTest(0);
            EXPECT_EQ(source, speckled(size, kind));
        }
    }
}

// What ships is what the comparisons below have run.
TEST(Kernels, EveryInstructionSetBuiltRunsHere) {
    for (const std::int64_t target : kernels::compiledTargets())
        EXPECT_NE(target & hwy::SupportedTargets(), 0) << hwy::TargetName(target) << " is built but not tested";
    EXPECT_GE(testedTargets().size(), 2U);
}

TEST(Kernels, ColourFilter) {
    const ColourFilter everyWeight{1.3, -0.4, 0.2, 0.1,  -20, 0.5, 0.7, -1.1, 0,   90,
                                   -1,  0.3,  2.1, -0.2, 7,   0.1, 0,   0.2,  0.6, 3};
    for (const ColourFilter& filter : {everyWeight, greyFilter({0.309, 0.609, 0.082}, -40)})
        expectAgreement([&](const Image& source) { return filtered(source, filter); },
                        [&](const Image& source) { return reference::filtered(source, filter); });
}

TEST(Kernels, Convolution) {
    const ConvolutionKernel lopsided{-0.1, 0.2, -0.3, 0.15, 1.2, -0.25, 0.05, -0.35, 0.4};
    expectAgreement([&](const Image& source) { return convolved(source, lopsided); },
                    [&](const Image& source) { return reference::convolved(source, lopsided); });
}

TEST(Kernels, EveryBlendMode) {
    for (int number = 0; number <= static_cast<int>(Blend::Alpha); ++number) {
        for (const auto kind : {Image::Kind::Opaque, Image::Kind::Transparent}) {
            SCOPED_TRACE(number);
            const Laying how{.mode = static_cast<Blend>(number), .alpha = kind == Image::Kind::Opaque ? 1 : 0.85};
            const auto top = [=](const Image& base) { return speckled(base.size(), kind, 7); };
            expectAgreement(
                [&](const Image& base) { return blended(base, top(base), how); },
                [&](const Image& base) { return reference::blended(base, top(base), how.mode, how.alpha); });
        }
    }
}

TEST(Kernels, BoxBlur) {
    for (const Blur blur : {Blur{1.5, 1.5, 3}, Blur{3, 8, 1}, Blur{12.7, 0, 2}, Blur{0.9, 5, 15}, Blur{400, 255, 3}}) {
        SCOPED_TRACE(blur.x);
        // Alpha is stored between the two directions, where a level more or less shifts the weight of a colour.
        expectAgreement([&](const Image& source) { return boxBlur(source, blur); },
                        [&](const Image& source) { return reference::boxBlur(source, blur); }, 2);
    }
}

TEST(Kernels, Resampling) {
    for (const QSize size : {QSize(1, 1), QSize(9, 50), QSize(60, 31), QSize(131, 7)})
        expectAgreement([&](const Image& source) { return stretched(source, size); },
                        [&](const Image& source) { return reference::stretched(source, size); });
}

} // namespace
