#pragma once

#include "bake/Recipe.h"

#include <QPointF>
#include <random>

/// A square picture that repeats without a seam, drawn step by step. Every step draws past the edges.
struct Tile {
    static constexpr double side = 120;

    QString elements;
    std::vector<QPointF> scattered; ///< where motifs were strewn so far
    std::mt19937 random;

    /// A number from 0 up to 1, the same with every standard library.
    double chance() { return static_cast<double>(random()) / 0x1p32; }
};

/// `grid|brick COLUMNS ROWS MOTIFS SIZE COLOURS`: a motif in each cell, SIZE in per cent of the cell's width. In
/// `brick` every other row is offset by half a cell. Lists are separated by commas and taken in turn. Options:
/// `tall=` per cent of the cell's height, `dx=` and `dy=` in cells, `turn=` degrees, `alternate=` more degrees for
/// every other cell, `spin=` a random multiple of those degrees, `pick=row|column|random`, `accent=` second colour.
void drawLattice(Tile& tile, const Recipe& step);

/// `scatter COUNT MOTIFS SIZE COLOURS [sway=DEGREES]`: evenly strewn, clear of what was strewn before.
void drawScatter(Tile& tile, const Recipe& step);

/// `sine|zigzag|scallop ROWS PERIODS HEIGHT THICKNESS COLOURS`: wavy bands, THICKNESS in per cent of a row. Options:
/// `lag=` periods by which each row trails the one above, `swell=` per cent by which a band thickens and thins,
/// `turn=90` for upright bands.
void drawWaves(Tile& tile, const Recipe& step);

/// `weave DRAFT WARP [WEFT] [slub=PERCENT]`: cloth. A draft is plain, twill, denim, basket, herringbone or diamond;
/// warp and weft are thread counts such as `#C00*4,#FFF*2`; slub makes the threads uneven.
void drawWeave(Tile& tile, const Recipe& step);
