#include "raster/Fill.h"

#include "raster/Resample.h"
#include "raster/Rounding.h"

#include <stdexcept>

namespace {

/// Fine enough that the steepest gradient in use moves by less than one level from an entry to the next.
constexpr int rampEnd = 255 * 64;

QRgb colourAt(const std::vector<GradientStop>& stops, double ratio) {
    const auto next = std::find_if(stops.begin(), stops.end(), [=](const auto& stop) { return stop.ratio > ratio; });
    const GradientStop& from = next == stops.begin() ? *next : *(next - 1);
    const GradientStop& to = next == stops.end() ? from : *next;
    const double part = &from == &to ? 0 : (ratio - from.ratio) / (to.ratio - from.ratio);
    const auto between = [=](double a, double b) { return std::clamp(roundHalfUp(a + part * (b - a)), 0, 255); };
    return qRgba(between(qRed(from.colour), qRed(to.colour)), between(qGreen(from.colour), qGreen(to.colour)),
                 between(qBlue(from.colour), qBlue(to.colour)), between(255 * from.alpha, 255 * to.alpha));
}

/// `position(dx, dy)` gives 0..1 along the gradient for a distance from the box's centre, in box sizes.
template <class Position>
Layer gradient(QSize size, const std::vector<GradientStop>& stops, QPointF shift, Position position) {
    if (stops.empty())
        throw std::invalid_argument("A gradient needs a stop");
    std::vector<QRgb> colours(rampEnd + 1);
    for (int i = 0; i <= rampEnd; ++i)
        colours[i] = colourAt(stops, 255.0 * i / rampEnd);
    std::vector<float> columns(std::max(0, size.width()));
    for (int x = 0; x < size.width(); ++x)
        columns[x] = static_cast<float>((x + 0.5 - shift.x()) / size.width() - 0.5);

    const bool opaque = std::all_of(stops.begin(), stops.end(), [](const auto& stop) { return stop.alpha >= 1; });
    return {size, opaque ? Image::Kind::Opaque : Image::Kind::Transparent,
            [=, ramp = std::make_shared<const std::vector<QRgb>>(std::move(colours))](int y, QRgb* buffer) {
                const auto dy = static_cast<float>((y + 0.5 - shift.y()) / size.height() - 0.5);
                // Two loops, since the first is vectorised and a table look-up is not.
                std::transform(columns.begin(), columns.end(), buffer, [=](float dx) {
                    return static_cast<int>(std::clamp(position(dx, dy) * rampEnd + 0.5F, 0.0F, float{rampEnd}));
                });
                std::transform(buffer, buffer + size.width(), buffer, [at = ramp->data()](QRgb i) { return at[i]; });
                return buffer;
            }};
}

/// The tile repeated at its own size, with `start` as the tile's pixel in the top-left corner.
Layer repeated(const Image& tile, QSize size, QPoint start) {
    return {size, tile.kind(), [=](int y, QRgb* buffer) {
                const QRgb* row = tile.row((y + start.y()) % tile.height());
                for (int x = 0, from = start.x(); x < size.width(); x += tile.width() - from, from = 0)
                    std::copy_n(row + from, std::min(tile.width() - from, size.width() - x), buffer + x);
                return buffer;
            }};
}

std::uint32_t scrambled(std::uint32_t value) {
    value = (value ^ (value >> 16)) * 0x7FEB352DU;
    value = (value ^ (value >> 15)) * 0x846CA68BU;
    return value ^ (value >> 16);
}

} // namespace

Layer solid(QSize size, QRgb colour) {
    return {size, Image::Kind::Opaque, [=, row = std::vector<QRgb>()](int, QRgb*) mutable {
                row.resize(size.width(), colour | 0xFF000000);
                return row.data();
            }};
}

Layer linearGradient(QSize size, const std::vector<GradientStop>& stops, double angle, QPointF shift) {
    const auto cosine = static_cast<float>(std::cos(angle));
    const auto sine = static_cast<float>(std::sin(angle));
    return gradient(size, stops, shift, [=](float dx, float dy) { return dx * cosine + dy * sine + 0.5F; });
}

Layer radialGradient(QSize size, const std::vector<GradientStop>& stops, QPointF shift) {
    return gradient(size, stops, shift, [](float dx, float dy) { return 2 * std::sqrt(dx * dx + dy * dy); });
}

Layer tiled(const Image& tile, QSize size, QSizeF scale) {
    if (tile.isNull() || !(scale.width() > 0) || !(scale.height() > 0))
        throw std::invalid_argument("A repeated fill needs a tile and a scale above 0");
    if (scale == QSizeF(1, 1))
        return repeated(tile, size, {});

    // A small period is mostly reached by shrinking the one tile, so that the cost does not grow with their number.
    const QSizeF period = QSizeF(tile.width() * scale.width(), tile.height() * scale.height()).expandedTo({1, 1});
    const QSize fine(static_cast<int>(std::ceil(period.width())), static_cast<int>(std::ceil(period.height())));
    const Image unit = stretched(tile, fine.boundedTo(tile.size()));
    // One more pixel all round lets the smoothing at the borders see the neighbouring tiles.
    const QRectF part(1, 1, size.width() * unit.width() / period.width(),
                      size.height() * unit.height() / period.height());
    const QSize covering = part.toAlignedRect().size() + QSize(2, 2);
    return stretched(repeated(unit, covering, unit.rect().bottomRight()), size, part);
}

Layer greyNoise(QSize size, std::uint32_t seed, int low, int high) {
    return {size, Image::Kind::Opaque, [=](int y, QRgb* buffer) {
                const std::uint32_t rowSeed = scrambled(scrambled(seed) + y);
                for (int x = 0, width = size.width(); x < width; ++x) {
                    const QRgb grey = low + (((scrambled(rowSeed + x) >> 8) * (high - low + 1)) >> 24);
                    buffer[x] = 0xFF000000 | grey * 0x010101;
                }
                return buffer;
            }};
}
