/*
 * Collects the benchmark families that other files declare as constants and registers their cases
 * with Google Benchmark. Constructing a Suite only stores its function; declareAll() runs them
 * later, and each calls measure(). The shared photos are made on first use and then kept.
 */
#include "bench/Suite.h"

#include "imaging/blocks/ImageUtils.h"
#include "raster/Blend.h"
#include "raster/Fill.h"
#include "raster/Resample.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

std::vector<std::function<void()>>& suites() {
    // A local static exists from the first call on, so a Suite in another file can register during
    // static initialisation, whatever order the files come in.
    static std::vector<std::function<void()>> declared;
    return declared;
}

/// Colours, patches of light and grain, so that tables and branches meet as many values as in a photo.
Image photoLike(QSize size) {
    const Layer colours = linearGradient(size, {{0, 0x1E5AA8}, {110, 0xF2C98A}, {170, 0xC2452D}, {255, 0x2F6B2A}}, 1);
    const Layer patches = stretched(greyNoise({48, 36}, 1, 0, 255), size);
    return blended(blended(colours, patches, {.mode = Blend::HardLight}), greyNoise(size, 2, 108, 148),
                   {.mode = Blend::Overlay});
}

} // namespace

Suite::Suite(std::function<void()> declare) {
    suites().push_back(std::move(declare));
}

void Suite::declareAll() {
    for (const auto& declare : suites())
        declare();
}

void measure(const QString& name, std::function<Image()> work) {
    const auto run = [work = std::move(work)](benchmark::State& state) {
        try {
            // The first run makes the photos and decodes textures.
            work();
            // Timing starts with the first KeepRunning(), so the run above stays out of the
            // figures.
            while (state.KeepRunning())
                benchmark::DoNotOptimize(work());
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    };
    benchmark::RegisterBenchmark(name.toUtf8().constData(), run)->UseRealTime()->Unit(benchmark::kMillisecond);
}

const Image& fullPhoto() {
    static const Image photo = photoLike({4032, 3024});
    return photo;
}

DisplayFit previewFit() {
    return {fullPhoto().size(), previewSize, 1 / ImageUtils::fitScale(fullPhoto().size(), previewSize)};
}

const Image& previewPhoto() {
    // Both sizes are 4:3, so stretching does not distort.
    static const Image photo = stretched(fullPhoto(), previewSize);
    return photo;
}
