/*
 * Computes the image operations in the plainest way, pixel by pixel in doubles, as a measure for
 * the fast kernels. Each operation gives computed() a function from a position to a colour, and
 * only there is the result rounded and stored. Blurring and stretching average premultiplied
 * colours through meanOver() and turn them back to straight ones at the end. Clarity counts here,
 * not speed.
 */
#include "raster/Reference.h"

#include "raster/Rounding.h"
#include "support/Pixels.h"

#include <numeric>

namespace reference {
namespace {

/// Red, green, blue and alpha, each 0..255.
using Colour = std::array<double, 4>;

// Positions outside the image read the nearest edge pixel, so column -1 gives column 0. The image
// must not be empty, as the clamp would then have its bounds reversed.
Colour colourAt(const Image& image, int x, int y) {
    const QRgb pixel = image.pixel(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
    return {1.0 * qRed(pixel), 1.0 * qGreen(pixel), 1.0 * qBlue(pixel), 1.0 * qAlpha(pixel)};
}

template <class ColourAt>
Image computed(QSize size, ColourAt at) {
    return pixels::generated(size, Image::Kind::Transparent, [&](int x, int y) {
        const Colour colour = at(x, y);
        // The tiny addition lifts a value that should be exactly a half but came out a hair below
        // it, so 126.4999999999999 still becomes 127. Clamping comes last because filters and
        // kernels can leave 0..255.
        const auto stored = [&](int c) { return std::clamp(roundHalfUp(colour[c] + 1e-9), 0, 255); };
        return qRgba(stored(0), stored(1), stored(2), stored(3));
    });
}

double mixed(Blend mode, double b, double t) {
    // Screen with its product doubled, which serves the bright half of both Overlay and HardLight.
    const double screen = 255 - 2 * (255 - b) * (255 - t) / 255;
    switch (mode) {
    case Blend::Multiply: return b * t / 255;
    case Blend::Screen: return 255 - (255 - b) * (255 - t) / 255;
    // Overlay chooses its half by the base, HardLight by the top. With b = 100 and t = 200,
    // Overlay gives 2 * 100 * 200 / 255, about 157, and HardLight about 188.
    case Blend::Overlay: return b <= 127 ? 2 * b * t / 255 : screen;
    case Blend::HardLight: return t <= 127 ? 2 * b * t / 255 : screen;
    case Blend::Lighten: return std::max(b, t);
    case Blend::Darken: return std::min(b, t);
    case Blend::Add: return std::min(255.0, b + t);
    case Blend::Subtract: return std::max(0.0, b - t);
    // The remaining modes show the top as it is. Erase and Alpha do not get this far, since
    // blended() returns before it mixes.
    default: return t;
    }
}

/// The mean of `at(i)` over a span of pixels, each counted as far as the span covers it.
template <class At>
Colour meanOver(double centre, double width, At at) {
    const double from = centre - width / 2;
    const double to = centre + width / 2;
    Colour mean{};
    // A centre of 2 and a width of 3 span 0.5 to 3.5: pixels 0 and 3 count half, 1 and 2 fully,
    // and the sum is divided by 3. The index may fall outside the image, so `at` has to cope with
    // that.
    for (int i = static_cast<int>(std::floor(from)); i < to; ++i) {
        const Colour colour = at(i);
        for (int c = 0; c < 4; ++c)
            mean[c] += colour[c] * (std::min(to, i + 1.0) - std::max(from, 1.0 * i)) / width;
    }
    return mean;
}

Colour scaledColour(Colour colour, double factor) {
    return {colour[0] * factor, colour[1] * factor, colour[2] * factor, colour[3]};
}

// The factor is the alpha as 0..255, not 0..1, so a colour may reach 65025. straight() divides by
// the same number, so the two undo each other.
Colour premultiplied(const Colour& colour) {
    return scaledColour(colour, colour[3]);
}

Colour straight(const Colour& colour) {
    // A fully transparent pixel has no colour to recover and becomes black, which avoids dividing
    // by zero.
    return scaledColour(colour, colour[3] > 0 ? 1 / colour[3] : 0);
}

/// Blurs the rows and gives them as columns.
Image blurredAcross(const Image& source, double width, int passes) {
    std::vector<std::vector<Colour>> rows(source.height());
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x)
            rows[y].push_back(premultiplied(colourAt(source, x, y)));
        for (int pass = 0; pass < passes; ++pass) {
            // Each pass reads from a copy, because a pixel already blurred would otherwise flow
            // into its right-hand neighbours.
            const std::vector<Colour> before = rows[y];
            for (int x = 0; x < source.width(); ++x)
                rows[y][x] = meanOver(x + 0.5, std::clamp(width, 1.0, 255.0),
                                      [&](int i) { return before[std::clamp(i, 0, source.width() - 1)]; });
        }
    }
    // Rows become columns here, so the same function can blur the other direction next. The result
    // is rounded to whole levels in between.
    return computed(source.size().transposed(), [&](int x, int y) { return straight(rows[x][y]); });
}

} // namespace

Image filtered(const Image& source, const ColourFilter& filter) {
    return computed(source.size(), [&](int x, int y) {
        const Colour in = colourAt(source, x, y);
        Colour out{};
        // Each output channel takes five numbers, four weights and an offset: green uses filter[5]
        // to filter[8], and filter[9] is the starting value of its sum.
        for (int c = 0; c < 4; ++c)
            out[c] = std::inner_product(in.begin(), in.end(), &filter[c * 5], filter[c * 5 + 4]);
        return out;
    });
}

Image convolved(const Image& source, const ConvolutionKernel& kernel) {
    return computed(source.size(), [&](int x, int y) {
        // Alpha is taken from the middle pixel and is not convolved. Taps run row by row from the
        // upper left, so tap 5 is the pixel to the right of the middle.
        Colour out{0, 0, 0, colourAt(source, x, y)[3]};
        for (int tap = 0; tap < 9; ++tap)
            for (int c = 0; c < 3; ++c)
                out[c] += kernel[tap] * colourAt(source, x + tap % 3 - 1, y + tap / 3 - 1)[c];
        return out;
    });
}

Image blended(const Image& base, const Image& top, Blend mode, double alpha) {
    return computed(base.size(), [&](int x, int y) {
        const Colour b = colourAt(base, x, y);
        const Colour t = colourAt(top, x, y);
        const double ab = b[3] / 255;
        const double at = alpha * t[3] / 255;
        // These two keep the base's colours and only scale its alpha, by what the top leaves
        // uncovered or by what it covers.
        if (mode == Blend::Erase || mode == Blend::Alpha)
            return Colour{b[0], b[1], b[2], b[3] * (mode == Blend::Erase ? 1 - at : at)};
        // The weights below are top alone, both mixed, and base alone, and they add up to the
        // joint alpha. With both alphas at 0.5 each weight is 0.25 and the alpha 0.75. The colours
        // are scaled by 255 as well, so that straight() can divide by this alpha.
        Colour out{0, 0, 0, 255 * (at + ab - at * ab)};
        for (int c = 0; c < 3; ++c)
            out[c] = 255 * (at * (1 - ab) * t[c] + at * ab * mixed(mode, b[c], t[c]) + (1 - at) * ab * b[c]);
        return straight(out);
    });
}

Image boxBlur(const Image& source, const Blur& blur) {
    // Each call turns the image on its side, so after two of them it stands upright again.
    return blurredAcross(blurredAcross(source, blur.x, blur.passes), blur.y, blur.passes);
}

Image stretched(const Image& source, QSize size) {
    const double stepX = 1.0 * source.width() / size.width();
    const double stepY = 1.0 * source.height() / size.height();
    return computed(size, [&](int x, int y) {
        // Shrinking 4 pixels to 2 averages them in pairs. When enlarging, the span stays one pixel
        // wide, so neighbours blend: from 2 to 4, pixel 1 has its centre at 0.75 and takes three
        // quarters of pixel 0 and one quarter of pixel 1.
        return straight(meanOver((y + 0.5) * stepY, std::max(stepY, 1.0), [&](int row) {
            return meanOver((x + 0.5) * stepX, std::max(stepX, 1.0),
                            [&](int column) { return premultiplied(colourAt(source, column, row)); });
        }));
    });
}

} // namespace reference
