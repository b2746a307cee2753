// Frame pictures that are stretched over the photo. Their middle is neutral in the blend mode of their frame.

#include "FilmMarks.h"
#include "Painters.h"
#include "Wear.h"

#include <QPainter>

namespace {

constexpr QRgb ink = 0x0A0A0B;

// An edge softened over 1.8 units: coverage is 0 from a depth of 0.9 inwards, 0.5 on the outline
// itself and 1 from 0.9 outside it.
Field outside(const Field& depth) {
    return ramp(depth, 0.9F, -0.9F);
}

/// Streaks that run along whichever edge is nearest, as the strokes of a brush taken round the sheet.
Field alongEdges(const Sheet& sheet, float length, float width) {
    const QSizeF size = sheet.size();
    // Compares the distance to the nearer horizontal edge with that to the nearer vertical one. A
    // point 20 from the left and 300 from the top gives 280, past 50, so upright is 1. Around the
    // diagonals from the corners the two directions blend, with weights that add up to 1.
    const Field upright =
        ramp(Field::of(sheet.size(),
                       [=](float x, float y) {
                           return std::min<float>(y, size.height() - y) - std::min<float>(x, size.width() - x);
                       }),
             -50, 50);
    return sheet.streaks({width, length}, 0.8F) * upright + sheet.streaks({length, width}, 0.8F) * ~upright;
}

QImage roundedBlack() {
    // White leaves a photo unchanged when multiplied, and black when screened, so the ground has
    // to suit the blend mode of the frame.
    Sheet sheet(401, Sheet::white);
    sheet.lay(ink, outside(sheet.depth(40, 90)));
    return sheet.image();
}

QImage roundedKeyline() {
    Sheet sheet(402, Sheet::white);
    const Field depth = sheet.depth(62, 150);
    // Three layers in one colour: a broad shade reaching 110 into the picture, the solid surround,
    // and a thin line at depth 24. The outer ramp sharpens that line: at depth 27 ridge gives 0.5
    // and the ramp 0.84, while at depth 29 ridge gives 0.07 and the ramp 0.
    sheet.lay(0x1C120C, ramp(depth, 110, -110) * 0.7F | outside(depth) | ramp(ridge(depth, 24, 6), 0.2F, 0.6F));
    return sheet.image();
}

QImage leaf() {
    Sheet sheet(403, Sheet::white);
    // Each of two larger outlines gives the window one sweeping corner; the other two corners stay sharp.
    const QRectF window = sheet.inset(44);
    // The extra 2000 pushes the other three corners off the sheet, so each outline adds one
    // rounded corner and two straight edges. Uniting the two outsides leaves clear only what lies
    // within both.
    const Field topLeft = depthIn(sheet.size(), window.adjusted(0, 0, 2000, 2000), 340);
    const Field bottomRight = depthIn(sheet.size(), window.adjusted(-2000, -2000, 0, 0), 340);
    sheet.lay(ink, outside(topLeft) | outside(bottomRight));
    return sheet.image();
}

QImage fadingDots() {
    Sheet sheet(404, Sheet::black);
    // The tone rises towards the rim, so the dots grow until they merge. At depth 90 it is 0.5,
    // which makes a dot of radius 0.76 * 24 * 0.5 = 9.1; from 190 inwards there are none.
    sheet.lay(Sheet::white, halftone(ramp(sheet.depth(0, 70), 190, -10), 24, 45) | outside(sheet.depth(16)));
    return sheet.image();
}

QImage cornerDots() {
    Sheet sheet(405, Sheet::black);
    const Field corners = sheet.spot({0, 1}, {0.55, 0.72}) | sheet.spot({1, 0}, {0.55, 0.72});
    // Clouds are added to the distance before the ramp, so they move the edge instead of fading
    // it: a cloud value of 1 shifts it by 14. The other painters roughen their outlines in the
    // same way.
    const Field edge = ramp(sheet.clouds(300, 0.3F) * 14 + sheet.depth(), 100, -30);
    sheet.lay(0xFFF6E2, halftone(corners | edge, 38, 22) | outside(sheet.depth(14)));
    return sheet.image();
}

QImage newsprintDots() {
    Sheet sheet(406, Sheet::grey);
    const Field tone = ramp(sheet.clouds(340, 0.4F) * 16 + sheet.depth(0, 240), 250, -50);
    sheet.lay(Sheet::black, halftone(tone, 19, 45));
    return sheet.image();
}

/// A strip of film running across the sheet: black rebates of the given width, with clear holes.
void addPerforatedRebates(Sheet& sheet, double width, int holes) {
    const double bottom = sheet.size().height();
    const double right = sheet.size().width();
    // The rebates take the full width at top and bottom, but only 22 at the left and right ends.
    const Field window = depthIn(sheet.size(), QRectF(22, width, right - 44, bottom - 2 * width), 16);
    sheet.lay(Sheet::black, ramp(sheet.clouds(50, 0.7F) * 0.7F + window, 2, -2));
    // Laid after the black, so that the holes show through it. Their rows run 0.58 of the width in
    // from each edge, which is 87 for a width of 150.
    sheet.lay(Sheet::white, sheet.shapes([&](QPainter& painter) {
        for (const double y : {width * 0.58, bottom - width * 0.58})
            drawSprockets(painter, {0, y, right, y}, holes, {width * 0.36, width * 0.52});
    }));
}

QImage perforatedStrip() {
    Sheet sheet(407, Sheet::grey);
    addPerforatedRebates(sheet, 150, 14);
    return sheet.image();
}

QImage foggedStrip() {
    Sheet sheet(408, Sheet::grey);
    addPerforatedRebates(sheet, 176, 10);
    sheet.lay(0xFFC050, sheet.shapes([&](QPainter& painter) {
        drawEdgeCode(painter, sheet.dice(1), {60, 27, 1600, 27}, 22);
        drawEdgeCode(painter, sheet.dice(2), {240, 1173, 1600, 1173}, 22);
    }));
    // The light comes last, so that it falls on the rebates and the lettering as well. The streaks
    // only vary its strength around 0.8.
    sheet.expose(0xFF5A0A, sheet.spot({1, 0.6}, {0.3, 1.3}) * (sheet.streaks({90, 2000}, 0.5F) * 0.1F + 0.8F));
    sheet.expose(0xFFD060, sheet.spot({1.02, 0.7}, {0.14, 0.9}));
    return sheet.image();
}

/// Cine film, which runs downwards and shows a sliver of the frames before and after.
QImage cineStrip() {
    Sheet sheet(409, Sheet::grey);
    // Scratches and dust go down before the black, which then hides them everywhere but in the
    // frames.
    sheet.lay(0xF0EADA, tramlines(sheet, 26) * 0.7F);
    sheet.lay(0x141414, dust(sheet, 280, 5) * 0.8F);
    Field windows(sheet.size());
    // Frames follow each other every 1080 and are 1050 high, so black bars of 30 part them. On a
    // height of 1200 this shows the last 40 of the frame before and the first 50 of the one after.
    for (const double top : {-1010.0, 70.0, 1150.0})
        windows = ramp(depthIn(sheet.size(), QRectF(150, top, 1300, 1050), 46), -4, 4) | windows;
    sheet.lay(Sheet::black, ~windows);
    sheet.lay(0xFFF8E6, sheet.shapes([](QPainter& painter) {
        for (const double x : {76.0, 1524.0})
            drawSprockets(painter, {x, 0, x, 1200}, 7, {80, 62});
    }));
    return sheet.image();
}

/// The ragged black edge of a print made through a filed-out negative carrier.
QImage filedCarrier() {
    Sheet sheet(410, Sheet::white);
    // The same filing shapes both the black edge and the brown fringe, so they run together. A
    // filing value of 1 moves the black by 2.5, but the fringe by 9 + 2.5 = 11.5, which lets the
    // brown stick out in places.
    const Field filing = alongEdges(sheet, 420, 30);
    const Field depth = sheet.clouds(240, 0.6F) * 2.5F + filing * 2.5F + sheet.depth(62, 22);
    sheet.dye(0xB08A5C, ramp(filing * 9 + depth, 46, -16) * 0.8F);
    sheet.lay(ink, ramp(depth, 2, -2));
    sheet.lay(0xFFB040, sheet.shapes([&](QPainter& painter) {
        drawEdgeCode(painter, sheet.dice(1), {180, 40, 1500, 40}, 18);
        drawEdgeCode(painter, sheet.dice(2), {420, 1160, 1500, 1160}, 18);
    }));
    return sheet.image();
}

QImage dryBrush() {
    Sheet sheet(411, 0xFAF8F2);
    const Field edge = alongEdges(sheet, 520, 22) * 17 + sheet.clouds(330, 0.3F) * 11 + sheet.clouds(6, 0.8F) * 4;
    // The ground is the paint here, and the field says where it covers. The union with the outside
    // keeps a solid rim even where the noise would let the photo through to the edge.
    return sheet.image(ramp(edge + sheet.depth(0, 50), 72, 58) | outside(sheet.depth(14)));
}

QImage spilledInk() {
    Sheet sheet(412, 0x0E0D10);
    const Field edge = sheet.clouds(190, 0.72F) * 15 + sheet.depth(0, 70);
    // Specks appear where the clouds lift the sum past 3.5, which gets easier near the ink. At an
    // edge value of 90 the first term is 1.8, so a cloud value must exceed 1.7. The last factor
    // fades out any specks between 120 and 170, so the middle stays clear.
    const Field overspray = ramp(ramp(edge, 170, 10) * 3.6F + sheet.clouds(5, 0.9F), 3.5F, 4.1F) * ramp(edge, 170, 120);
    return sheet.image(ramp(edge, 48, 45) | overspray | splatter(sheet, 26, 230) | outside(sheet.depth(10)));
}

/// A hole burnt through old paper, scorching the photo beneath it.
QImage burntPaper() {
    Sheet sheet(413, 0xE6D2A6);
    const Field edge = sheet.clouds(260, 0.62F) * 15 + sheet.depth(76, 80);
    const Field heat = sheet.clouds(140, 0.7F) * 9 + edge;
    sheet.dye(0xB47C40, foxing(sheet) * 0.6F);
    sheet.lay(0x8E5420, ramp(heat, -62, 2));
    addPaperTooth(sheet, 1.2F);
    // The char goes over the scorch and the paper tooth, and is solid from just outside the hole
    // inwards.
    sheet.lay(0x1A0E06, ramp(edge, -17, -1));
    // Inside the hole the ground is already char, so the part-opaque second term darkens the
    // photo. At 20 inside the edge it still covers about 0.21, and from 44 nothing.
    return sheet.image(outside(edge) | ramp(edge, 44, -30) * 0.85F);
}

QImage sootyEdges() {
    Sheet sheet(414, Sheet::grey);
    const Field soot = sheet.clouds(210, 0.82F) * 34 + alongEdges(sheet, 600, 40) * 16 + sheet.depth(0, 160);
    // A limit without noise: however far the clouds push the soot, scratches or dust, nothing gets
    // past a depth of 330.
    const Field rim = ramp(sheet.depth(0, 160), 330, 120);
    sheet.lay(0x060402, ramp(soot, 190, 20) * rim);
    sheet.lay(0xF4EEE0, (scratches(sheet, 420, 380) | dust(sheet, 900, 4)) * rim);
    return sheet.image();
}

QImage crackedEmulsion() {
    Sheet sheet(415, Sheet::grey);
    // One wear field drives both layers, so the pale flakes, which need wear below 22, sit where
    // the brown is at its darkest.
    const Field wear = sheet.clouds(170, 0.8F) * 30 + sheet.depth(0, 120);
    sheet.lay(0x2A1602, ramp(wear, 250, 30) * ramp(sheet.depth(), 330, 200) * 0.85F);
    sheet.lay(0xFFFAEC, ramp(wear, 22, 14) * 0.8F | cracks(sheet, 70, 380));
    return sheet.image();
}

} // namespace

// The painters are local to this file, so one can be reached from elsewhere only through its entry
// here. The table holds functions; building it paints nothing.
PainterTable borderPainters() {
    return {{"rounded-black", roundedBlack},
            {"rounded-keyline", roundedKeyline},
            {"leaf", leaf},
            {"fading-dots", fadingDots},
            {"corner-dots", cornerDots},
            {"newsprint-dots", newsprintDots},
            {"perforated-strip", perforatedStrip},
            {"fogged-strip", foggedStrip},
            {"cine-strip", cineStrip},
            {"filed-carrier", filedCarrier},
            {"dry-brush", dryBrush},
            {"spilled-ink", spilledInk},
            {"burnt-paper", burntPaper},
            {"sooty-edges", sootyEdges},
            {"cracked-emulsion", crackedEmulsion}};
}
