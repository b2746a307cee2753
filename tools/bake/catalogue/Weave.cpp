/*
 * Draws cloth from two lists of thread colours and a draft that tells which thread is on top at a
 * crossing. The wefts cover the tile first, and the warps are then drawn only along the stretches
 * where they surface.
 */
#include "Tile.h"

#include <QColor>
#include <stdexcept>

namespace {

// The drafts repeat after 2, 4, 6 or 12 threads, so this must stay a multiple of 12 for them to
// meet at the edges.
constexpr int threadCount = 48;
constexpr double pitch = Tile::side / threadCount;

/// Whether the warp lies on top where these two threads cross.
bool warpOnTop(const QString& draft, int warp, int weft) {
    // Counts up to 6 and down again, 0 to 6 and then 5 to 1, which reverses the diagonal every six
    // threads.
    const auto mirrored = [](int thread) { return thread % 12 < 6 ? thread % 12 : 12 - thread % 12; };
    if (draft == "plain")
        return (warp + weft) % 2 == 0;
    if (draft == "basket")
        return (warp / 3 + weft / 3) % 2 == 0;
    if (draft == "twill")
        return (warp + weft) % 4 < 2;
    if (draft == "denim")
        return (warp + weft) % 4 < 3;
    if (draft == "herringbone")
        return (mirrored(warp) + weft) % 4 < 2;
    if (draft == "diamond")
        return (mirrored(warp) + mirrored(weft)) % 4 < 2;
    throw std::invalid_argument("there is no draft " + draft.toStdString());
}

/// The colour of each thread across the tile.
QList<QColor> threads(Tile& tile, const QString& counts, double slub) {
    QList<QColor> sett;
    // A run without a count is one thread. "#C00*4,#FFF*2" makes six, which fit 48 eight times; a
    // sett of five would be refused.
    for (const QString& run : counts.split(','))
        sett << QList<QColor>(std::max(1, run.section('*', 1).toInt()), QColor(run.section('*', 0, 0)));
    if (threadCount % sett.size() != 0)
        throw std::invalid_argument(counts.toStdString() + " does not repeat evenly");
    QList<QColor> colours;
    for (int i = 0; i < threadCount; ++i)
        colours << sett[i % sett.size()].darker(100 + static_cast<int>(tile.chance() * slub));
    return colours;
}

QString stroke(const QColor& colour, double width, const QString& data) {
    return QString(R"(<path fill="none" stroke="%1" stroke-width="%2" d="%3"/>)")
        .arg(colour.name())
        .arg(width)
        .arg(data);
}

} // namespace

void drawWeave(Tile& tile, const Recipe& step) {
    const double slub = step.option("slub", 4);
    const QList<QColor> warps = threads(tile, step.argument(1), slub);
    const QList<QColor> wefts = threads(tile, step.arguments.value(2, step.argument(1)), slub);

    // Each weft is laid whole and a little too wide, so that no ground shows; the warps then surface over it.
    for (int weft = 0; weft < threadCount; ++weft)
        tile.elements +=
            stroke(wefts[weft], 2 * pitch, QString("M-1 %1H%2").arg((weft + 1) * pitch).arg(Tile::side + 1));
    for (int warp = 0; warp < threadCount; ++warp) {
        QString floats;
        // Joins neighbouring crossings into one line. In twill, warp 0 surfaces over wefts 0 and
        // 1, giving "M1.25 0V5".
        for (int weft = 0; weft < threadCount;) {
            const int first = weft;
            while (weft < threadCount && warpOnTop(step.argument(0), warp, weft))
                ++weft;
            if (weft > first)
                floats += QString("M%1 %2V%3").arg((warp + 0.5) * pitch).arg(first * pitch).arg(weft * pitch);
            // The weft that ended the run is known to lie on top, so it is skipped.
            ++weft;
        }
        tile.elements += stroke(warps[warp], pitch, floats);
    }
}
