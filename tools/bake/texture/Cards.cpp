// Instant prints, mounts and pieces of film that the photo is put on.

#include "Card.h"
#include "FilmMarks.h"
#include "Painters.h"
#include "Wear.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr QSize instantSize{1300, 1560};
constexpr QSize squareSize{1400, 1400};
// With this row the window of an instant print starts at 1300 / 20 = 65 and 1560 / 20 = 78 and is
// 1300 / 1.12 = 1161 square. It ends at 1239, which leaves 321 for the foot. Changing a size or a
// row moves the window, but not the marks painted at fixed coordinates.
constexpr Card::Factors instantRow{12, 20, 20};
constexpr Card::Factors roundedRow{12, 18.28, 18.28};

/// A darker cut edge, so that a pale card still has an outline on a white page.
void addCutEdge(Sheet& sheet) {
    // Painters call this after their stains and textures, so the outline stays even. The tint
    // starts 7 inside the edge and reaches about 0.63 on it.
    sheet.dye(0xA8A296, ramp(sheet.depth(), 7, -3) * 0.8F);
}

Field diamondEmbossing(QSize size, float pitch) {
    // The product of the sines equals sin²(x * step) - sin²(y * step), so the pattern repeats
    // every pitch in both directions and stays within -1 to 1.
    const float step = 3.14159F / pitch;
    return Field::of(size, [=](float x, float y) { return std::sin((x + y) * step) * std::sin((x - y) * step); });
}

/// Threads over and under each other, each a little uneven.
Field weave(const Sheet& sheet, float thread) {
    return sheet.streaks({22 * thread, thread}) + sheet.streaks({thread, 22 * thread}) +
           diamondEmbossing(sheet.size(), 1.5F * thread);
}

/// Where an instant print keeps its developer: a flat cushion in the foot.
Field developerPod(const Card& card) {
    // From 60 below the window to 58 short of the card's lower right corner: on an instant print
    // about 1299 to 1502 down. The ramp levels off 26 inside, which makes the cushion flat with
    // soft sides.
    const QRectF pod(QPointF(card.window().left(), card.window().bottom() + 60), card.inset(58).bottomRight());
    return ramp(depthIn(card.size(), pod, 20), -10, 26);
}

QImage freshInstant() {
    Card card(501, 0xF6F5F1, instantSize, instantRow);
    // Embossing and pod are added as heights before relief, so a single light falls across both.
    card.shade(relief(diamondEmbossing(card.size(), 9) * 0.5F + developerPod(card) * 5) * 34);
    card.dye(0xE2E0DA, card.spot({1, 1}, {1.1, 0.9}) * 0.6F);
    addCutEdge(card);
    return card.image();
}

QImage agedInstant() {
    Card card(502, 0xF0E2C0, instantSize, instantRow);
    card.dye(0xC8A064, ramp(card.clouds(220, 0.75F) * 22 + card.depth(0, 60), 80, -50) * 0.8F);
    card.dye(0xB07C40, foxing(card) * 0.7F | waterStains(card, 330, 0.9F) * 0.45F);

    // A radius of half the box makes a circle, centred on (1120, 1510), so the ring of the cup
    // runs off the right and bottom edges of the card.
    const Field cup = depthIn(card.size(), QRectF(900, 1290, 440, 440), 220);
    // The ridge keeps a band of 11 to either side of the circle, and the second cloud factor
    // breaks it up, as a cup seldom leaves a whole ring.
    card.dye(0x94602C, ridge(card.clouds(70) * 1.6F + cup, 0, 11) * ramp(card.clouds(190), -1.6F, 1) * 0.75F);
    fold(card, {0, 1380, 230, 1560}, 1);
    addPaperTooth(card, 1.2F);
    addCutEdge(card);
    return card.image();
}

/// A black print with a strip of masking tape on its foot, to write on.
QImage tapedInstant() {
    Card card(503, 0x232226, instantSize, instantRow);
    card.shade(relief(diamondEmbossing(card.size(), 9) * 0.5F) * 30 + card.clouds(300, 0.7F) * 2);
    // Scuffs come before the tape, so that the tape covers them.
    card.lay(0xA8A6A4, scratches(card, 90, 300) * 0.4F | ramp(card.clouds(40, 0.8F) * 2.5F + card.depth(), 3, -3));

    const Field tape = card.shapes([&](QPainter& painter) {
        Dice dice = card.dice(1);
        // Down the left end and back up the right one, so that the outline does not cross itself.
        // Each point draws its own x from the dice, which makes the ends ragged while the long
        // sides stay straight.
        QPolygonF outline;
        for (int y = -70; y <= 70; y += 10)
            outline << QPointF(dice.between(-412, -394), y);
        for (int y = 70; y >= -70; y -= 10)
            outline << QPointF(dice.between(394, 412), y);
        // The outline is centred on the origin, so it turns about its own middle before it is
        // moved to the foot. Swapping the two calls would swing its position round the sheet's
        // corner.
        painter.translate(640, 1404);
        painter.rotate(-2.2);
        painter.drawPolygon(outline);
    });
    // The blurred copy is the shadow and has to go down before the tape itself, leaving only its
    // soft fringe in view.
    card.dye(Sheet::black, blurred(tape, 9) * 0.8F);
    card.lay(0xE9D9AE, tape * 0.95F);
    // Multiplying by the tape keeps the crinkles off the card around it.
    card.shade(relief(card.streaks({9, 70})) * tape * 26);
    return card.image();
}

QImage linenMount() {
    Card card(504, 0xDDD0B6, squareSize, roundedRow);
    // The second term raises the card from its rim inwards, so relief draws a bevel: light along
    // the top and left, dark along the bottom and right.
    card.shade(weave(card, 3.4F) * 7 + relief(ramp(card.depth(), -22, 30) * 24) * 46);
    card.dye(0x8A7A5C, ramp(card.depthInWindow(70), -16, 4) * 0.5F);
    addCutEdge(card);
    return card.image();
}

QImage stitchedLeather() {
    Card card(505, 0x7A4524, squareSize, roundedRow);
    // Noise passes through zero along winding lines. The square root of its size has sharp creases
    // there and rounded tops between them, which gives the grain of leather.
    const Field pebbles = mapped(card.clouds(13, 0.4F), [](float height) { return std::sqrt(std::abs(height)); });
    card.lay(0x3C1C0C, ramp(card.clouds(240, 0.7F) * 9 + card.depth(), 34, -22) * 0.8F);
    const Field groove = ridge(card.depth(36, 60), 0, 10);
    // The floor of the groove is level, so relief alone would leave it unshaded; the last term
    // darkens it. Outside the window the leather stands 9 higher, which gives the opening a
    // rounded lip.
    card.shade(relief(pebbles * 0.9F + ramp(card.depthInWindow(70), 8, -14) * 9 - groove * 4) * 44 - groove * 24);

    const Field stitches = card.shapes([&](QPainter& painter) {
        QPen thread(Qt::black, 6, Qt::CustomDashLine, Qt::RoundCap);
        // Dashes are measured in pen widths, so 3.2 is 19.2 and 2.8 is 16.8. The round caps add 3
        // at each end, which makes stitches of 25.2 with gaps of 10.8.
        thread.setDashPattern({3.2, 2.8});
        painter.setPen(thread);
        // The painter arrives with a black brush, which would fill the whole rectangle.
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(card.inset(36), 60, 60);
    });
    card.lay(0xEBD4A2, stitches);
    card.shade(relief(stitches * 2) * 50);
    return card.image();
}

/// The photo is multiplied on, so the card goes white just inside the window, and its rim prints into the photo.
void clearWindow(Card& card, const Field& depth) {
    // Has to be the last layer, since whatever is painted into the window later would darken the
    // photo.
    card.lay(Sheet::white, ramp(depth, 0, 9));
}

/// The print side of a peel-apart film, with developer dried along the picture.
QImage peelApartPrint() {
    // The window comes to 1447 by 1088, placed 77 from the left and the top, which leaves margins
    // of about 76 on the other sides too.
    Card card(506, 0xF1EBDC, {1600, 1241}, {10.6, 20.86, 16.14, 1.33});
    const Field depth = card.depthInWindow();
    const Field spread = card.clouds(150, 0.75F) * 11 + depth;
    // Two thresholds on one field: a broad pale stain from -50, and within it a dark tidemark that
    // sets in sharply between -17 and -11.
    card.dye(0xC8A070, ramp(spread, -50, -4) * 0.7F);
    card.dye(0x54402C, ramp(spread, -17, -11) * 0.85F | dust(card, 500, 4) * 0.5F);
    card.lay(0x241A14, ramp(depth, -7, -2));
    addPaperTooth(card, 1);
    addCutEdge(card);
    // The added -5 moves the clearing inwards: white starts at depth 5 and is full at 14, so the
    // dark line drawn around the window survives.
    clearWindow(card, card.clouds(110, 0.7F) * 1.5F + depth + -5);
    return card.image();
}

/// The negative side of a peel-apart film, with the punched tab that it was pulled by.
QImage peelApartNegative() {
    // This row puts the top of the window at 1139 / 6.86 = 166, which leaves room above it for the
    // tab of 104.
    Card card(507, 0x26231F, {1600, 1139}, {9.38, 22.8, 6.86, 1.619});
    const Field depth = card.depthInWindow();
    const Field residue = card.streaks({520, 60}, 0.8F);
    card.lay(0x6E6250, ramp(residue + card.clouds(90, 0.8F) * 0.6F, 0, 2.6F) * 0.8F);
    card.lay(0xCFC2A2, ramp(residue * 5 + card.clouds(200, 0.7F) * 4 + depth, -26, -18) * 0.9F);
    // The tab is wiped out where residue is strong, from full at 0 to nothing at 3.4, so it looks
    // smeared by the same developer.
    card.lay(0xB8AA8A, card.shapes([](QPainter& painter) { painter.drawRect(0, 0, 1600, 104); }) *
                           ramp(residue, 3.4F, 0) * 0.92F);
    // The holes, 26 of them along the middle of the tab, take the dark colour of the film and so
    // must follow the tab.
    card.lay(0x1A1714, card.shapes([](QPainter& painter) {
        for (int x = 50; x < 1600; x += 60)
            painter.drawEllipse(QPointF(x, 52), 14, 14);
    }) | ramp(depth, -8, -3));
    card.lay(0xE0D8C4, scratches(card, 160, 400) * 0.5F);
    addPaperTooth(card, 1.2F);
    clearWindow(card, residue * 1.2F + depth + -5);
    return card.image();
}

QImage perforatedFilm() {
    Card card(508, 0x141211, squareSize, {7.1, 30, 30});
    card.shade(card.clouds(260, 0.8F) * 2.5F);
    card.lay(0xF2EEE4, card.shapes([](QPainter& painter) {
        // The window starts at 1400 / 30 = 47, so 23 is the middle of the margin; 1377 is the same
        // distance from the far edge.
        for (const double x : {23.0, 1377.0})
            drawSprockets(painter, {x, 0, x, 1400}, 28, {25, 20});
    }));
    card.lay(0xF0A83C, card.shapes([&](QPainter& painter) {
        drawEdgeCode(painter, card.dice(1), {110, 23, 1330, 23}, 17);
        drawEdgeCode(painter, card.dice(2), {300, 1377, 1330, 1377}, 17);
    }));
    return card.image();
}

/// A contact print of roll film: a soft gate with its two notches, and the edge fogged red.
QImage rollFilm() {
    Card card(509, 0x15100F, squareSize, {9.1, 23.8, 23.8});
    // Light before lettering, so that the codes and the dust keep their own colours over the red.
    card.expose(0xD8400C, card.spot({1, 0.9}, {0.3, 0.6}) * 0.9F | card.spot({0, 0.1}, {0.12, 0.4}) * 0.5F);
    card.lay(0xF4DC8C, card.shapes([&](QPainter& painter) {
        drawEdgeCode(painter, card.dice(1), {29, 1300, 29, 60}, 20);
        drawEdgeCode(painter, card.dice(2), {1371, 200, 1371, 1340}, 20);
    }));
    card.lay(0xB8B0A4, dust(card, 700, 3) * 0.6F);
    card.addGrain(3);

    const Field notches = card.shapes([&](QPainter& painter) {
        for (const double y : {500.0, 570.0}) {
            const double x = card.window().left();
            // Each notch is a triangle with its base of 44 on the window's left side and its tip
            // 30 inside.
            painter.drawPolygon(QPolygonF{{x, y - 22}, {x + 30, y}, {x, y + 22}});
        }
    });
    // Taking 40 off the depth keeps the notches dark: even at the tip it is 30 - 40 - 3 = -13,
    // give or take the clouds, well below the 0 where clearing starts.
    clearWindow(card, card.clouds(80, 0.7F) * 1.1F + card.depthInWindow(26) - notches * 40 + -3);
    return card.image();
}

} // namespace

// The keys are the names under which these painters are handed out; the functions themselves are
// local to this file.
PainterTable cardPainters() {
    return {{"fresh-instant", freshInstant},
            {"aged-instant", agedInstant},
            {"taped-instant", tapedInstant},
            {"linen-mount", linenMount},
            {"stitched-leather", stitchedLeather},
            {"peel-apart-print", peelApartPrint},
            {"peel-apart-negative", peelApartNegative},
            {"perforated-film", perforatedFilm},
            {"roll-film", rollFilm}};
}
