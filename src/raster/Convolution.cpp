/*
 * Weighs each pixel with its eight neighbours, one row at a time as the layer is read. The kernel
 * does the inside of a row in one call, while the two end pixels, which lack a neighbour, are done
 * singly.
 */
#include "raster/Convolution.h"

#include "raster/kernels/Kernels.h"

namespace {

using Rows = std::array<const QRgb*, 3>;

void convolveEdgePixel(const Rows& rows, QRgb* to, int x, int width, const std::array<float, 9>& weights) {
    std::array<QRgb, 9> around{};
    // Taps run row by row; at x = 0 the columns -1, 0 and 1 become 0, 0 and 1.
    for (int tap = 0; tap < 9; ++tap)
        around[tap] = rows[tap / 3][std::clamp(x + tap % 3 - 1, 0, width - 1)];
    // The kernel reads one pixel to either side, so it gets the middle of each three.
    kernels::convolveRow({&around[1], &around[4], &around[7]}, to + x, 1, weights);
}

} // namespace

Layer convolved(const Image& source, const ConvolutionKernel& kernel) {
    std::array<float, 9> weights{};
    std::copy(kernel.begin(), kernel.end(), weights.begin());
    return {source.size(), source.kind(), [source, weights](int y, QRgb* buffer) {
                const int width = source.width();
                // The first and last rows stand in for the missing ones above and below.
                const Rows rows{source.row(std::max(y - 1, 0)), source.row(y),
                                source.row(std::min(y + 1, source.height() - 1))};
                kernels::convolveRow({rows[0] + 1, rows[1] + 1, rows[2] + 1}, buffer + 1, width - 2, weights);
                convolveEdgePixel(rows, buffer, 0, width, weights);
                convolveEdgePixel(rows, buffer, width - 1, width, weights);
                return buffer;
            }};
}
