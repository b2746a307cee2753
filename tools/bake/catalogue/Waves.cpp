/*
 * Draws rows of wavy bands as filled outlines, sampled point by point along the tile and then
 * turned as one group.
 */
#include "Tile.h"
#include "bake/Svg.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {

/// From -0.5 to 0.5, with a period of 1.
double wave(const QString& kind, double phase) {
    // 0 at a whole phase and 1 half a period on. As y points down, the -0.5 at phase 0 is the top
    // of the wave.
    const double fromCrest = 2 * std::abs(std::remainder(phase, 1));
    if (kind == "zigzag")
        return fromCrest - 0.5;
    if (kind == "scallop")
        return std::sin(fromCrest * std::numbers::pi / 2) - 0.5;
    return -std::cos(fromCrest * std::numbers::pi) / 2;
}

QPainterPath band(const Recipe& step, int row) {
    constexpr int samplesPerPeriod = 32;
    const double pitch = Tile::side / step.number(0);
    const double periods = step.number(1);
    QPolygonF outline;
    // One sample more at each end puts the band's cut ends outside the tile.
    for (int i = -1; i <= periods * samplesPerPeriod + 1; ++i) {
        const double along = static_cast<double>(i) / samplesPerPeriod;
        const double phase = along - row * step.option("lag", 0);
        const QPointF middle(along / periods * Tile::side,
                             (row + 0.5) * pitch + step.number(2) * wave(step.source, phase));
        // With swell=20 the factor runs from 0.8 to 1.2.
        const double swell = 1 + step.option("swell", 0) / 50 * wave("sine", phase + 0.25);
        const QPointF half(0, pitch * step.number(3) / 200 * swell);
        outline.prepend(middle - half);
        outline.append(middle + half);
    }
    QPainterPath path;
    path.addPolygon(outline);
    return path;
}

} // namespace

void drawWaves(Tile& tile, const Recipe& step) {
    const QStringList colours = step.argument(4).split(',');
    const int rows = static_cast<int>(step.number(0));
    const QRectF bounds(0, 0, Tile::side, Tile::side);
    tile.elements +=
        QString(R"svg(<g transform="rotate(%1 %2 %2)">)svg").arg(step.option("turn", 0)).arg(Tile::side / 2);
    // Starting a tile's height above and ending one below catches bands that swing in. The seam
    // matches if the number of rows is a multiple of the number of colours and rows times lag is
    // whole.
    for (int row = -rows; row < 2 * rows; ++row)
        if (const QPainterPath path = band(step, row); path.boundingRect().intersects(bounds))
            tile.elements += Svg::of(path, colours[(row + rows) % colours.size()]).body;
    tile.elements += "</g>";
}
