/*
 * Does arithmetic on grids of floats, one value for each pixel, from which pictures are put
 * together. A field holds either distances and heights, which have no limits, or coverage from 0
 * to 1. Shapes usually start as a distance from depthIn, are roughened by adding other fields, and
 * become coverage through ramp or ridge; drawn gives coverage directly. The | and ~ operators are
 * meant for coverage, while relief turns heights into light. Fields that are combined must have
 * the same size, and most operations take their first field by value, so that a chain of them can
 * pass its storage along.
 */
#include "Field.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

float eased(float t) {
    // The clamp makes everything past either end flat, and the cubic has no slope at 0 and 1, so
    // no crease shows where a ramp begins. For example, 0.25 becomes 0.16.
    t = std::min(std::max(t, 0.0F), 1.0F);
    return t * t * (3 - 2 * t);
}

/// One box blur down the columns. The result is transposed, so that a second call does the rows.
Field boxBlurredAndTransposed(const Field& field, int radius) {
    const int width = field.size().width();
    const int height = field.size().height();
    // Rows beyond the top or bottom repeat the outermost one, so the blur does not darken towards
    // the edges.
    const auto rowNear = [&](int y) { return field.row(std::clamp(y, 0, height - 1)); };

    std::vector<float> sums(width);
    // Starts one row early, because the loop below adds a row and drops one before it writes. With
    // radius 1 the sums begin with rows -2 to 0, and the first step turns them into -1 to 1.
    for (int y = -radius - 1; y < radius; ++y)
        std::transform(sums.begin(), sums.end(), rowNear(y), sums.begin(), std::plus());

    Field result(field.size().transposed());
    const float share = 1.0F / (2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const float* entering = rowNear(y + radius);
        const float* leaving = rowNear(y - radius - 1);
        for (int x = 0; x < width; ++x) {
            // A running sum costs the same for any radius, as only one row enters and one leaves.
            sums[x] += entering[x] - leaving[x];
            result.row(x)[y] = sums[x] * share;
        }
    }
    return result;
}

} // namespace

Field::Field(QSize size, float value) : m_size(size), m_values(size.width() * size.height(), value) {}

float Field::at(float x, float y) const {
    // Positions off the grid read the nearest edge pixel; halftone relies on this for dots centred
    // outside the sheet.
    return row(std::clamp(int(y), 0, m_size.height() - 1))[std::clamp(int(x), 0, m_size.width() - 1)];
}

Field operator+(Field a, const Field& b) {
    return combined(std::move(a), b, std::plus());
}

Field operator-(Field a, const Field& b) {
    return combined(std::move(a), b, std::minus());
}

Field operator*(Field a, const Field& b) {
    return combined(std::move(a), b, std::multiplies());
}

Field operator+(Field field, float offset) {
    return mapped(std::move(field), [=](float value) { return value + offset; });
}

Field operator*(Field field, float factor) {
    return mapped(std::move(field), [=](float value) { return value * factor; });
}

Field operator|(Field a, const Field& b) {
    // Overlaps build up without passing 1: 0.5 and 0.5 make 0.75. A 0 changes nothing, and a 1
    // stays 1.
    return combined(std::move(a), b, [](float p, float q) { return p + q - p * q; });
}

Field operator~(Field coverage) {
    return mapped(std::move(coverage), [](float value) { return 1 - value; });
}

Field ramp(Field field, float from, float to) {
    // `from` may be the larger, which turns the ramp round: from 7 to -3, a value of 2 gives 0.5
    // and anything below -3 gives 1. The two must differ, or this divides by zero.
    const float scale = 1 / (to - from);
    return mapped(std::move(field), [=](float value) { return eased((value - from) * scale); });
}

Field ridge(Field field, float centre, float reach) {
    const float scale = 1 / reach;
    // 1 at the centre, falling to 0 at `reach` on either side, which draws a line along a contour
    // of a distance field.
    return mapped(std::move(field), [=](float value) { return eased(1 - std::abs(value - centre) * scale); });
}

Field blurred(Field field, int radius) {
    // The number of passes must stay even, as each one transposes the field. Four give two blurs
    // each way, which is smoother than one box; a radius of 9 uses boxes of radius 5.
    for (int pass = 0; pass < 4; ++pass)
        field = boxBlurredAndTransposed(field, (radius + 1) / 2);
    return field;
}

Field relief(const Field& heights) {
    const int width = heights.size().width();
    const int height = heights.size().height();
    Field light(heights.size());
    for (int y = 0; y < height; ++y) {
        const float* above = heights.row(std::max(y - 1, 0));
        const float* here = heights.row(y);
        const float* below = heights.row(std::min(y + 1, height - 1));
        float* out = light.row(y);
        // The outermost columns lack a neighbour and keep the value that the field was made with;
        // at the top and bottom the row itself stands in for the missing one.
        for (int x = 1; x < width - 1; ++x) {
            const float dx = (here[x + 1] - here[x - 1]) / 2;
            const float dy = (below[x] - above[x]) / 2;
            // Light from the upper left: heights that rise to the right or downwards come out
            // positive, level ground 0. Dividing by the length of the normal keeps steep slopes
            // within -1 to 1.
            out[x] = (0.55F * dx + 0.83F * dy) / std::sqrt(1 + dx * dx + dy * dy);
        }
    }
    return light;
}

Field depthIn(QSize size, const QRectF& box, float radius) {
    const float centreX = box.center().x();
    const float centreY = box.center().y();
    // The box shrunk by the radius, from which distances are measured. The radius should be at
    // most half the shorter side, or the reach turns negative.
    const float reachX = box.width() / 2 - radius;
    const float reachY = box.height() / 2 - radius;
    return Field::of(size, [=](float x, float y) {
        const float dx = std::abs(x - centreX) - reachX;
        const float dy = std::abs(y - centreY) - reachY;
        const float outX = std::max(dx, 0.0F);
        const float outY = std::max(dy, 0.0F);
        // Beyond the shrunk box the root counts, which rounds the corners; within it the nearer
        // side does. For a box of 100 by 100 and radius 10, the centre gives 10 + 40 = 50, and a
        // point 60 to the right of it 10 - 20 = -10.
        return radius - std::sqrt(outX * outX + outY * outY) - std::min(std::max(dx, dy), 0.0F);
    });
}

Field drawn(QSize size, const std::function<void(QPainter&)>& draw) {
    QImage ink(size, QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    QPainter painter(&ink);
    painter.setRenderHint(QPainter::Antialiasing);
    // Callers start with a black brush and no pen, and must set a pen to draw lines. Only the
    // alpha is read back, so the colours they choose do not matter.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    draw(painter);
    painter.end();

    Field coverage(size);
    for (int y = 0; y < size.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        std::transform(pixels, pixels + size.width(), coverage.row(y), [](QRgb p) { return qAlpha(p) / 255.0F; });
    }
    return coverage;
}

Field halftone(const Field& tone, float pitch, float degrees) {
    const float cosine = std::cos(qDegreesToRadians(degrees));
    const float sine = std::sin(qDegreesToRadians(degrees));
    const float middleX = tone.size().width() / 2.0F;
    const float middleY = tone.size().height() / 2.0F;
    // The signed distance to the nearest lattice line, at most half a pitch: with a pitch of 24,
    // position 30 gives 6 and 40 gives -8.
    const auto fromLattice = [=](float position) { return position - pitch * std::rint(position / pitch); };
    return Field::of(tone.size(), [&](float x, float y) {
        const float u = fromLattice((x - middleX) * cosine + (y - middleY) * sine);
        const float v = fromLattice((y - middleY) * cosine - (x - middleX) * sine);
        // The tone at the dot's own centre keeps it round; at full tone the dots close their gaps.
        const float radius = 0.76F * pitch * tone.at(x - u * cosine + v * sine, y - u * sine - v * cosine);
        // The added half pixel smooths the rim of a dot. It is capped by the radius so that a tone
        // of 0 leaves no speck at the centre. The factor 0.76 exceeds 0.71, the way from a dot to
        // the corner of its cell in pitches, so full tone is solid.
        return std::clamp(radius - std::sqrt(u * u + v * v) + std::min(radius, 0.5F), 0.0F, 1.0F);
    });
}
