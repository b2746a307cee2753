#include "raster/PixelMemory.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <sys/mman.h>

namespace {

constexpr std::size_t hugePage = std::size_t{2} << 20;
// The system promises more memory than it has and kills the process that touches it, so absurd sizes are refused here.
constexpr std::int64_t mostPixels = std::int64_t{1} << 28;

} // namespace

std::shared_ptr<void> allocatePixels(QSize size, int bytesPerPixel) {
    if (size.isEmpty())
        throw std::invalid_argument("An image needs a width and a height of at least 1");
    const std::int64_t pixels = std::int64_t{size.width()} * size.height();
    if (pixels > mostPixels)
        throw std::bad_alloc();

    const auto bytes = static_cast<std::size_t>(pixels * bytesPerPixel);
    const bool large = bytes >= hugePage;
    const std::size_t wholePages = (bytes + hugePage - 1) / hugePage * hugePage;
    void* memory = large ? std::aligned_alloc(hugePage, wholePages) : std::malloc(bytes);
    if (!memory)
        throw std::bad_alloc();
    // Faulting a photo in by 4 kB pages takes several times longer than any arithmetic on it.
    if (large)
        madvise(memory, wholePages, MADV_HUGEPAGE);
    return {memory, std::free};
}
