/*
 * Makes noise by growing a coarse lattice of random values step by step. Each round adds fresh
 * values, weaker than the last, and enlarges the lattice with smooth weights that wrap at the
 * edges, which is what makes the result tile. The final field is scaled to a common mean and
 * deviation, so callers can use fixed thresholds whatever the shape.
 */
#include "Noise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// The four lattice points around one position, and their cubic B-spline weights.
struct Taps {
    std::array<int, 4> index;
    std::array<float, 4> weight;
};

// Spreads `to` samples over a ring of `from` points. For 4 points and 8 samples, sample 7 lies at
// 3.5 and takes points 2, 3, 0 and 1 with weights 1/48, 23/48, 23/48 and 1/48. The weights add up
// to 1, so a level field stays level.
std::vector<Taps> wrappingTaps(int from, int to) {
    std::vector<Taps> taps(to);
    for (int i = 0; i < to; ++i) {
        const float position = float(i) * from / to;
        const int cell = int(position);
        const float t = position - cell;
        const float s = 1 - t;
        taps[i] = {
            {(cell + from - 1) % from, cell, (cell + 1) % from, (cell + 2) % from},
            {s * s * s / 6, (3 * t * t * t - 6 * t * t + 4) / 6, (3 * s * s * s - 6 * s * s + 4) / 6, t * t * t / 6}};
    }
    return taps;
}

// The spline is separable, so widening the rows first and then blending four of them costs 8
// products a pixel instead of 16.
Field enlarged(const Field& lattice, QSize size) {
    const std::vector<Taps> across = wrappingTaps(lattice.size().width(), size.width());
    Field wide({size.width(), lattice.size().height()});
    for (int y = 0; y < lattice.size().height(); ++y) {
        const float* in = lattice.row(y);
        std::transform(across.begin(), across.end(), wide.row(y), [=](const Taps& t) {
            return in[t.index[0]] * t.weight[0] + in[t.index[1]] * t.weight[1] + in[t.index[2]] * t.weight[2] +
                   in[t.index[3]] * t.weight[3];
        });
    }

    const std::vector<Taps> down = wrappingTaps(lattice.size().height(), size.height());
    Field result(size);
    for (int y = 0; y < size.height(); ++y) {
        float* out = result.row(y);
        for (int tap = 0; tap < 4; ++tap) {
            const float* in = wide.row(down[y].index[tap]);
            const float weight = down[y].weight[tap];
            for (int x = 0; x < size.width(); ++x)
                out[x] += in[x] * weight;
        }
    }
    return result;
}

// Measures every fifth pixel both ways, about 1 in 25. The field must not be constant, since its
// deviation is the divisor.
Field normalised(Field field) {
    constexpr int stride = 5;
    double count = 0;
    double sum = 0;
    double squares = 0;
    for (int y = 0; y < field.size().height(); y += stride) {
        for (int x = 0; x < field.size().width(); x += stride) {
            const double value = field.row(y)[x];
            count += 1;
            sum += value;
            squares += value * value;
        }
    }
    const float mean = sum / count;
    const float scale = 1 / std::sqrt(squares / count - mean * mean);
    return mapped(std::move(field), [=](float value) { return (value - mean) * scale; });
}

} // namespace

Field layeredNoise(QSize size, NoiseShape shape, Dice dice) {
    // Not quite 2, so that the lattices of the octaves do not line up.
    constexpr double octave = 1.93;
    constexpr double finestCell = 1.6;
    constexpr float faintest = 0.004F;
    const auto latticeOf = [&](QSizeF cell) {
        return QSize(std::clamp(int(size.width() / cell.width()), 3, size.width()),
                     std::clamp(int(size.height() / cell.height()), 3, size.height()));
    };

    Field noise(latticeOf(shape.cell));
    QSizeF cell = shape.cell;
    float strength = 1;
    while (true) {
        noise = mapped(std::move(noise), [&](float value) { return value + strength * (dice.roll() - 0.5F); });
        cell /= octave;
        strength *= shape.roughness;
        // With a roughness of 0.55 the strength ends the loop after at most 10 octaves; a cell of
        // 60 pixels ends it after 6. A roughness of 0 stops after the first.
        if (strength < faintest || std::min(cell.width(), cell.height()) < finestCell)
            return normalised(enlarged(noise, size));
        noise = enlarged(noise, latticeOf(cell));
    }
}

Field whiteNoise(QSize size, Dice dice) {
    // Values spread evenly over a width of 1 have a variance of 1/12, so this factor brings the
    // deviation to 1.
    const float span = std::sqrt(12.0F);
    return mapped(Field(size), [&](float) { return (dice.roll() - 0.5F) * span; });
}
