/*
 * Places motifs on a repeating tile, either in the cells of a lattice or strewn at random. Both
 * ways collect stamps first, each with its elements already coloured, and hand them to one routine
 * that draws them together with their repetitions across the edges. The random numbers come from
 * the tile's own generator, so the order in which they are drawn is part of the result: an extra
 * draw changes what follows it. Scattered places are also kept in the tile, and later scatter
 * steps avoid them.
 */
#include "Tile.h"
#include "bake/Artwork.h"
#include "bake/PictureSet.h"

#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double motifSide = 100;

/// Elements around the origin: a picture of a set, or a line of the file that the option `motifs` names.
QString motif(const QString& name, const QString& colour, const Recipe& step) {
    QString elements;
    if (name.contains(':')) {
        elements = pictureFromSet(name).placed({-motifSide / 2, -motifSide / 2, motifSide, motifSide});
    } else {
        const QString file = Artwork::file(step.options["motifs"]).bytes;
        // The dot stops at a line break, so a motif must stand on one line with its closing tag.
        // The capture starts behind the id, which is thus not repeated with each stamp.
        const auto line = QRegularExpression("<g id=\"" + name + "\"(.*)").match(file);
        if (!line.hasMatch())
            throw std::invalid_argument("there is no motif " + name.toStdString());
        elements = R"(<g fill="currentColor")" + line.captured(1);
    }
    return elements.replace("currentColor", colour).replace("accentColor", step.options.value("accent", "#FFFFFF"));
}

/// One motif, with its place and its size in the tile.
struct Stamp {
    QString elements;
    QPointF centre;
    QSizeF size;
    double turn;
};

/// Draws each stamp wherever a repetition of it reaches into the tile. Rows above come first, so that overlapping
/// motifs lie across the edges as they do inside.
void drawRepeated(Tile& tile, const std::vector<Stamp>& stamps) {
    for (const double down : {-Tile::side, 0.0, Tile::side})
        for (const Stamp& stamp : stamps)
            for (const double across : {-Tile::side, 0.0, Tile::side}) {
                const QPointF centre = stamp.centre + QPointF(across, down);
                // Half the diagonal covers the stamp at any angle. A stamp of 30 by 40 reaches 25,
                // so one centred at x = 110 is drawn again at -10, where it still touches the tile
                // of 120.
                const double reach = std::hypot(stamp.size.width(), stamp.size.height()) / 2;
                if (QRectF(0, 0, Tile::side, Tile::side).adjusted(-reach, -reach, reach, reach).contains(centre))
                    tile.elements += QString(R"svg(<g transform="translate(%1 %2) rotate(%3) scale(%4 %5)">)svg")
                                         .arg(centre.x())
                                         .arg(centre.y())
                                         .arg(stamp.turn)
                                         .arg(stamp.size.width() / motifSide)
                                         .arg(stamp.size.height() / motifSide) +
                                     stamp.elements + "</g>";
            }
}

QString pick(Tile& tile, const QString& list, const QString& rule, int column, int row) {
    const QStringList choices = list.split(',');
    // Without a rule the index is column plus row, so of three choices, column 2 in row 1 takes
    // the first again. Motifs and colours are picked with the same index then, and lists of equal
    // length stay paired; "random" draws for each list separately.
    const unsigned index = rule == "random"   ? tile.random()
                           : rule == "row"    ? row
                           : rule == "column" ? column
                                              : column + row;
    return choices[index % choices.size()];
}

/// Of many random places, the one farthest from everything strewn so far, also across the edges.
QPointF emptiestPlace(Tile& tile) {
    QPointF best;
    double bestDistance = -1;
    for (int attempt = 0; attempt < 200; ++attempt) {
        const double x = tile.chance() * Tile::side;
        const double y = tile.chance() * Tile::side;
        // No two places are farther apart than about 85 once distances wrap, so this start is
        // above them all. In an empty tile the first attempt therefore wins.
        double distance = Tile::side;
        // The remainder is the shorter way round: x = 5 and x = 115 are 10 apart, not 110.
        for (const QPointF& other : tile.scattered)
            distance = std::min(distance, std::hypot(std::remainder(x - other.x(), Tile::side),
                                                     std::remainder(y - other.y(), Tile::side)));
        if (distance > bestDistance) {
            best = {x, y};
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

void drawLattice(Tile& tile, const Recipe& step) {
    const QSizeF cell(Tile::side / step.number(0), Tile::side / step.number(1));
    const double width = cell.width() * step.number(3) / 100;
    const double height = step.options.contains("tall") ? cell.height() * step.option("tall", 0) / 100 : width;
    const QString rule = step.options.value("pick");
    std::vector<Stamp> stamps;
    for (int row = 0; row < step.number(1); ++row)
        for (int column = 0; column < step.number(0); ++column) {
            // The last shifted column is centred on the right edge, and drawRepeated() completes
            // it on the left. The alternation continues across the tile's lower edge only with an
            // even number of rows.
            const double offset = step.source == "brick" && row % 2 ? 0.5 : 0;
            const QPointF centre((column + 0.5 + offset + step.option("dx", 0)) * cell.width(),
                                 (row + 0.5 + step.option("dy", 0)) * cell.height());
            // The random factor is a whole number from 0 to 359, so spin=90 gives quarter turns
            // and spin=1 any whole degree. It is drawn even without a spin, which keeps later
            // random picks the same when the option is added.
            const double turn = step.option("turn", 0) + step.option("alternate", 0) * ((column + row) % 2) +
                                step.option("spin", 0) * std::floor(tile.chance() * 360);
            const QString name = pick(tile, step.argument(2), rule, column, row);
            const QString colour = pick(tile, step.argument(4), rule, column, row);
            stamps.push_back({motif(name, colour, step), centre, {width, height}, std::fmod(turn, 360)});
        }
    drawRepeated(tile, stamps);
}

void drawScatter(Tile& tile, const Recipe& step) {
    std::vector<Stamp> stamps;
    for (int i = 0; i < step.number(0); ++i) {
        // Stored at once, so that the next motif keeps away from this one.
        tile.scattered.push_back(emptiestPlace(tile));
        // The empty rule takes both lists in turn by i. The angle lies between minus and plus
        // sway: with sway=10, a chance of 0.75 turns by 5 degrees.
        stamps.push_back({motif(pick(tile, step.argument(1), {}, i, 0), pick(tile, step.argument(3), {}, i, 0), step),
                          tile.scattered.back(),
                          {step.number(2), step.number(2)},
                          (2 * tile.chance() - 1) * step.option("sway", 180)});
    }
    drawRepeated(tile, stamps);
}
