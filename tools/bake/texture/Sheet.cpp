/*
 * Keeps a picture as three float channels that colour operations change in place and only image()
 * turns into 8-bit pixels. The const methods hand out fields of the sheet's size, which callers
 * combine into a coverage and pass back to lay(), dye() or expose(). Those three differ only in
 * the mix they give to apply().
 */
#include "Sheet.h"

#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace {

std::array<float, 3> channelsOf(QRgb colour) {
    return {float(qRed(colour)), float(qGreen(colour)), float(qBlue(colour))};
}

int stored(float level) {
    // Adding a half before the cut to int rounds to the nearest level: 127.5 becomes 128. The
    // clamp comes first, since layers may push a level outside 0 to 255.
    return int(std::clamp(level + 0.5F, 0.0F, 255.0F));
}

} // namespace

Sheet::Sheet(uint32_t seed, QRgb ground, QSize size)
    : m_seed(seed),
      m_size(size), m_channels{Field(size, qRed(ground)), Field(size, qGreen(ground)), Field(size, qBlue(ground))} {}

QRectF Sheet::inset(double margin) const {
    return QRectF({}, m_size).adjusted(margin, margin, -margin, -margin);
}

Dice Sheet::dice(double purpose) const {
    // Purposes are told apart in steps of 1/64, so 2 and 2.25 give 128 and 144. The product must
    // fit an unsigned 32-bit number, so a purpose may not be negative.
    return Dice(m_seed * 0x01000193U + uint32_t(purpose * 64));
}

Field Sheet::clouds(float cell, float roughness) const {
    return streaks({cell, cell}, roughness);
}

Field Sheet::streaks(QSizeF cell, float roughness) const {
    // The weight on the width keeps swapped cells apart: {5, 9} gives 5054 and {9, 5} gives 9086.
    // Roughness is not part of the key.
    return layeredNoise(m_size, {cell, roughness}, dice(cell.width() * 1009 + cell.height()));
}

Field Sheet::depth(float margin, float radius) const {
    return depthIn(m_size, inset(margin), radius);
}

Field Sheet::offCentre() const {
    const float width = m_size.width();
    const float height = m_size.height();
    return Field::of(m_size, [=](float x, float y) {
        const float u = x / width - 0.5F;
        const float v = y / height - 0.5F;
        // In a corner u and v are both a half in size, so the factor 2 brings the root to exactly
        // 1; the middle of an edge gets about 0.71.
        return std::sqrt(2 * (u * u + v * v));
    });
}

Field Sheet::spot(QPointF centre, QSizeF reach) const {
    const float centreX = centre.x() * m_size.width();
    const float centreY = centre.y() * m_size.height();
    const float perX = 1 / (reach.width() * m_size.width());
    const float perY = 1 / (reach.height() * m_size.height());
    return Field::of(m_size, [=](float x, float y) {
        const float u = (x - centreX) * perX;
        const float v = (y - centreY) * perY;
        // Outside the ellipse the difference is negative and its cube would darken, hence the
        // floor at 0. Halfway to the rim it is 0.75, which leaves 0.42.
        const float left = std::max(1 - u * u - v * v, 0.0F);
        return left * left * left;
    });
}

Field Sheet::shapes(const std::function<void(QPainter&)>& draw) const {
    return drawn(m_size, draw);
}

template <class Mix>
void Sheet::apply(QRgb colour, const Field& coverage, Mix mix) {
    for (int channel = 0; channel < 3; ++channel) {
        const float top = channelsOf(colour)[channel];
        m_channels[channel] = combined(std::move(m_channels[channel]), coverage, [=](float below, float share) {
            // Coverage 0 keeps the old level and 1 takes the mixed one. With 100 below, 200 on top
            // and a share of 0.25, lay() gives 125 and dye() about 94.6.
            return below + share * (mix(below, top) - below);
        });
    }
}

void Sheet::lay(QRgb colour, const Field& coverage) {
    apply(colour, coverage, [](float, float top) { return top; });
}

void Sheet::dye(QRgb colour, const Field& coverage) {
    apply(colour, coverage, [](float below, float top) { return below * (top / 255); });
}

void Sheet::expose(QRgb colour, const Field& coverage) {
    apply(colour, coverage, [](float below, float top) { return below + (255 - below) * (top / 255); });
}

void Sheet::shade(const Field& levels) {
    for (Field& channel : m_channels)
        channel = std::move(channel) + levels;
}

void Sheet::addGrain(float levels) {
    shade(whiteNoise(m_size, dice(levels)) * levels);
}

QImage Sheet::image() const {
    QImage picture = image(Field(m_size, 1));
    // Full opacity has set each alpha byte to 255, which RGB32 expects, so the pixels can be
    // relabelled without a conversion.
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

QImage Sheet::image(const Field& opacity) const {
    QImage picture(m_size, QImage::Format_ARGB32);
    const int width = m_size.width();
    for (int y = 0; y < m_size.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const float* red = m_channels[0].row(y);
        const float* green = m_channels[1].row(y);
        const float* blue = m_channels[2].row(y);
        const float* alpha = opacity.row(y);
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = qRgba(stored(red[x]), stored(green[x]), stored(blue[x]), stored(alpha[x] * 255));
            // Colour that nobody sees would only make the file larger.
            pixels[x] = qAlpha(pixel) == 0 ? 0 : pixel;
        }
    }
    return picture;
}
