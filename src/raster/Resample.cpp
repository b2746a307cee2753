/*
 * Scales pictures in two passes for each row of the result: weighted source rows are summed into
 * one row of floats, and that row is then weighted across. The weights for both axes are worked
 * out once and shared by the copies of the reader, while each copy has scratch rows of its own.
 * Colours with alpha are summed premultiplied and divided out before packing. Source rows are not
 * kept between result rows, so a costly source layer may be computed several times over.
 */
#include "raster/Resample.h"

#include "raster/Scratch.h"
#include "raster/kernels/Kernels.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

/// The blue, green, red and alpha of one pixel.
using Quad = float __attribute__((vector_size(4 * sizeof(float)), may_alias));

/// Along one axis: for each pixel of the result, the weights of `count` source pixels from `first` on.
struct Taps {
    Taps(int sourceLength, int length, double start, double extent);

    int count;
    std::vector<int> first;
    std::vector<float> weights;
};

Taps::Taps(int sourceLength, int length, double start, double extent) {
    // Averaging over a box of one pixel is bilinear interpolation, so one rule serves both directions.
    const double step = extent / length;
    const double box = std::max(step, 1.0);
    // A box that does not start on a pixel boundary touches one pixel more than its rounded-up
    // width: a box of 2 can touch 3.
    count = static_cast<int>(std::min<double>(std::ceil(box) + 1, sourceLength));
    first.resize(length);
    weights.resize(static_cast<std::size_t>(length) * count);
    for (int i = 0; i < length; ++i) {
        // The box is centred on the result pixel's centre. Doubling 2 pixels to 4 gives result
        // pixel 1 a box from 0.25 to 1.25, so source pixels 0 and 1 weigh 0.75 and 0.25.
        const double from = start + (i + 0.5) * step - box / 2;
        // The clamp keeps all the taps inside the source, even for a box beyond its edge.
        first[i] = static_cast<int>(std::clamp<double>(std::floor(from), 0, sourceLength - count));
        double covered = 0;
        for (int tap = 0; tap < count; ++tap) {
            // `upTo` is how much of the box ends by this tap. The last tap takes what remains, so
            // the weights add up to 1 and the edge pixel stands in for everything past the end.
            const double upTo = tap == count - 1 ? box : std::clamp(first[i] + tap + 1 - from, 0.0, box);
            weights[static_cast<std::size_t>(i) * count + tap] = static_cast<float>((upTo - covered) / box);
            covered = upTo;
        }
    }
}

/// `knownCount` lets the compiler unroll the common cases; 0 is any count.
template <int knownCount>
void weighAcross(const Quad* from, const Taps& taps, Quad* to) {
    // The weights are read straight through, so a known count has to equal `taps.count`, or later
    // pixels would get their neighbours' weights.
    const int count = knownCount > 0 ? knownCount : taps.count;
    const float* weight = taps.weights.data();
    for (const int first : taps.first) {
        Quad sum = from[first] * *weight++;
        for (int tap = 1; tap < count; ++tap)
            sum += from[first + tap] * *weight++;
        *to++ = sum;
    }
}

/// Reads the rows of a scaled picture: first down the source's columns, then across their sums.
class Resampler {
public:
    Resampler(const Layer& source, QSize size, const QRectF& part)
        : m_read(source.reader()), m_sourceWidth(source.width()), m_width(size.width()), m_opaque(source.isOpaque()),
          m_across(std::make_shared<const Taps>(source.width(), size.width(), part.x(), part.width())),
          m_down(std::make_shared<const Taps>(source.height(), size.height(), part.y(), part.height())) {}

    const QRgb* operator()(int y, QRgb* buffer) {
        // Four floats make a Quad, and the scratch memory's 64-byte boundary satisfies its
        // alignment.
        auto* sums = reinterpret_cast<Quad*>(m_pixelSums.room(std::size_t{4} * m_width));
        // Enlarging needs 2 taps and shrinking to no less than half needs 3, unless the source is
        // narrower than that.
        const auto weigh = m_across->count == 2   ? weighAcross<2>
                           : m_across->count == 3 ? weighAcross<3>
                                                  : weighAcross<0>;
        weigh(reinterpret_cast<const Quad*>(weighDown(y)), *m_across, sums);
        if (!m_opaque)
            std::transform(sums, sums + m_width, sums, [](Quad sum) {
                // Colours arrive multiplied by alpha and alpha multiplied by 255. Red 200 at alpha
                // 128 gives 25600 and 32640, so a scale of 255 / 32640 restores 200, and dividing
                // alpha by 255 restores 128. A clear sum gets a scale of 0 instead of a division
                // by zero.
                const float scale = sum[3] > 0 ? 255 / sum[3] : 0;
                return sum * Quad{scale, scale, scale, 1.0F / 255};
            });
        kernels::packRow(reinterpret_cast<const float*>(sums), buffer, m_width);
        return buffer;
    }

private:
    const float* weighDown(int y) {
        const std::size_t size = std::size_t{4} * m_sourceWidth;
        float* sums = m_columnSums.room(size);
        std::fill_n(sums, size, 0.0F);
        const float* weights = &m_down->weights[static_cast<std::size_t>(y) * m_down->count];
        for (int tap = 0; tap < m_down->count; ++tap) {
            // Skipping a tap without weight also saves computing that row of the source layer.
            if (weights[tap] == 0)
                continue;
            const QRgb* row = m_read(m_down->first[y] + tap, m_sourceRow.room(m_sourceWidth));
            kernels::accumulateRow(row, m_opaque ? nullptr : premultipliers(row), weights[tap], sums, m_sourceWidth);
        }
        return sums;
    }

    // Repeats each pixel's alpha in its three colour bytes, with 255 in the alpha byte: an alpha
    // of 0x80 gives 0xFF808080.
    const QRgb* premultipliers(const QRgb* row) {
        QRgb* factors = m_factors.room(m_sourceWidth);
        std::transform(row, row + m_sourceWidth, factors,
                       [](QRgb pixel) { return 0xFF000000 | (pixel >> 24) * 0x010101; });
        return factors;
    }

    Layer::Reader m_read;
    int m_sourceWidth;
    int m_width;
    bool m_opaque;
    // Shared because the reader is copied for each band, and the tables do not change once built.
    std::shared_ptr<const Taps> m_across;
    std::shared_ptr<const Taps> m_down;
    Scratch<QRgb> m_sourceRow;
    Scratch<QRgb> m_factors;
    Scratch<float> m_columnSums;
    Scratch<float> m_pixelSums;
};

} // namespace

Layer stretched(const Layer& source, QSize size) {
    return stretched(source, size, source.rect());
}

Layer stretched(const Layer& source, QSize size, const QRectF& part) {
    if (size.isEmpty() || part.isEmpty())
        throw std::invalid_argument("A picture cannot be scaled from or to nothing");
    // Returning the layer itself keeps the pixels exact, and an image that it already holds is not
    // computed again.
    if (size == source.size() && part == QRectF(source.rect()))
        return source;
    return {size, source.kind(), Resampler(source, size, part)};
}
