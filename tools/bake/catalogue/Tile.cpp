/*
 * Builds a tile by laying the ground and letting each step's painter append elements on top, in
 * the order of the manifest, with one seeded random generator shared by them all.
 */
#include "Tile.h"

#include "bake/Generator.h"
#include "bake/Svg.h"

#include <stdexcept>

namespace {

/// `tile GROUND`, followed by its steps; the ground is a colour or `none`.
const Generator generator("tile", [](const Recipe& recipe) {
    static const QHash<QString, void (*)(Tile&, const Recipe&)> painters{
        {"grid", drawLattice}, {"brick", drawLattice}, {"scatter", drawScatter}, {"sine", drawWaves},
        {"zigzag", drawWaves}, {"scallop", drawWaves}, {"weave", drawWeave}};

    Tile tile;
    tile.random.seed(static_cast<unsigned>(recipe.option("seed", 1)));
    tile.elements = QString(R"(<path fill="%1" d="M-1-1H%2V%2H-1z"/>)").arg(recipe.argument(0)).arg(Tile::side + 1);
    for (const Recipe& step : recipe.steps) {
        // Looking up an unknown name in the constant hash would yield a null function pointer.
        if (!painters.contains(step.source))
            throw std::invalid_argument("a tile has no step " + step.source.toStdString());
        painters[step.source](tile, step);
    }
    return Artwork::svg(Svg{{0, 0, Tile::side, Tile::side}, tile.elements}.document());
});

} // namespace
