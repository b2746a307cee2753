// What a camera's finder adds to the scene: a dark border, etched marks and the dirt on the ground glass.
// They are stretched to any proportions, so their marks are straight lines, which survive that.

#include "Painters.h"
#include "Wear.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr QRgb finderBlack = 0x0B0A09;

Field etched(const Sheet& sheet, const QList<QLineF>& lines, float width) {
    return sheet.shapes([&](QPainter& painter) {
        // The square cap runs half the pen's width past each end, so two bracket arms that start
        // at the same corner fill it without a notch.
        painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLines(lines);
    });
}

// Gives only the inner dividing lines, not the outline of the box: 3 columns and 3 rows make two
// upright and two level lines.
QList<QLineF> grid(const QRectF& box, int columns, int rows) {
    QList<QLineF> lines;
    for (int column = 1; column < columns; ++column) {
        const double x = box.left() + box.width() * column / columns;
        lines << QLineF(x, box.top(), x, box.bottom());
    }
    for (int row = 1; row < rows; ++row) {
        const double y = box.top() + box.height() * row / rows;
        lines << QLineF(box.left(), y, box.right(), y);
    }
    return lines;
}

QList<QLineF> brackets(const QRectF& box, double arm) {
    QList<QLineF> lines;
    for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        // The vector to the centre lends only its signs, so each arm keeps the length `arm` and
        // points into the box from whichever corner it starts.
        const QPointF inwards = box.center() - corner;
        lines << QLineF(corner, corner + QPointF(std::copysign(arm, inwards.x()), 0))
              << QLineF(corner, corner + QPointF(0, std::copysign(arm, inwards.y())));
    }
    return lines;
}

// Four arms that leave `gap` free around the centre; a gap of 0 joins them into a plus sign `2 *
// arm` across.
QList<QLineF> crosshair(QPointF centre, double gap, double arm) {
    QList<QLineF> lines;
    for (const QPointF way : {QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0), QPointF(0, -1)})
        lines << QLineF(centre + way * gap, centre + way * (gap + arm));
    return lines;
}

/// Ticks that stand on `base` and point along `tick`; every fifth is twice as long.
QList<QLineF> scale(const QLineF& base, int divisions, QPointF tick) {
    QList<QLineF> lines;
    // Both ends get a tick, so 20 divisions make 21 ticks, with the long ones at 0, 5, 10, 15 and
    // 20.
    for (int i = 0; i <= divisions; ++i) {
        const QPointF foot = base.pointAt(double(i) / divisions);
        lines << QLineF(foot, foot + tick * (i % 5 == 0 ? 2 : 1));
    }
    return lines;
}

/// The finder's black mask, out of focus by `softness` and with lint along its edge.
void addMask(Sheet& sheet, const Field& depth, float softness, float lint) {
    // The noise shifts the depth before the ramp, so lint moves the outline itself in and out
    // instead of speckling the black. A `lint` of 0 leaves the outline smooth.
    const Field edge = sheet.clouds(60, 0.7F) * lint + depth;
    // `depth` must be positive inside the window. The ramp runs downwards: with a softness of 9
    // the picture is clear from 9 pixels inside the outline and fully black from 9 pixels outside
    // it.
    sheet.lay(finderBlack, ramp(edge, softness, -softness));
}

/// A window with bowed sides, as a cheap lens shows a rectangle.
Field barrel(const Sheet& sheet, float margin, float radius, float bow) {
    // The bow adds depth where `r * r` is below 0.5 and takes it away beyond. With a bow of 96 the
    // depth gains 48 at r = 0 and loses 48 at r = 1, which pushes the middles of the sides out
    // against the corners.
    return sheet.depth(margin, radius) - mapped(sheet.offCentre(), [=](float r) { return bow * (r * r - 0.5F); });
}

/// A twin-lens reflex found in an attic.
QImage atticFinder() {
    Sheet sheet(101, Sheet::white);
    sheet.dye(0xB79F76, ramp(sheet.clouds(260) * 26 + sheet.depth(44, 240), 190, -90) * 0.7F);
    // `*` binds tighter than `|`, so each kind of dust gets its own strength before the two are
    // united. Only the larger motes are blurred.
    sheet.dye(0x4A4034, blurred(dust(sheet, 60, 11), 5) * 0.55F | dust(sheet, 420, 4) * 0.7F);
    addMask(sheet, sheet.depth(44, 96), 9, 1.1F);
    return sheet.image();
}

QImage gridScreen() {
    Sheet sheet(102, Sheet::white);
    sheet.dye(0x9C96AE, ramp(sheet.depth(30, 160), 120, -70) * 0.6F);
    sheet.dye(0x2A2630, etched(sheet, grid(sheet.inset(30), 3, 3), 3.2F) * 0.62F | dust(sheet, 260, 3.5F) * 0.6F);
    // The mask comes last, over the ends of the grid lines, which reach just as far as its
    // outline.
    addMask(sheet, sheet.depth(30, 34), 4, 0.5F);
    return sheet.image();
}

QImage scratchedPlate() {
    Sheet sheet(103, 0x858178);
    sheet.shade(sheet.clouds(380) * 4 - ramp(sheet.depth(36, 260), 210, -130) * 56);
    sheet.lay(0xE9E4D8, scratches(sheet, 190, 620) * 0.7F | dust(sheet, 240, 3) * 0.6F);
    sheet.addGrain(3);
    // Here the lint outweighs the softness, which gives a ragged edge rather than a blurred one.
    addMask(sheet, sheet.depth(36, 26), 3, 3.4F);
    return sheet.image();
}

QImage focusBrackets() {
    Sheet sheet(104, Sheet::white);
    const QPointF centre = sheet.inset(0).center();
    // The inner box is 340 by 250 around the centre, hence the offset by half of each. The cross
    // arms run from 12 to 36 pixels out.
    const QList<QLineF> marks =
        brackets(QRectF(centre - QPointF(170, 125), QSizeF(340, 250)), 44) + crosshair(centre, 12, 24);
    sheet.lay(finderBlack, etched(sheet, brackets(sheet.inset(104), 120), 7) | etched(sheet, marks, 4.5F));
    sheet.lay(0x302C28, dust(sheet, 150, 3));
    addMask(sheet, sheet.depth(34, 60), 3, 0);
    return sheet.image();
}

QImage parallaxLines() {
    Sheet sheet(105, Sheet::white);
    sheet.lay(0x28241F, etched(sheet, brackets(sheet.inset(150), 420), 4) | dust(sheet, 200, 4));
    addMask(sheet, sheet.depth(50, 20), 6, 1);
    return sheet.image();
}

/// The bulging, yellowed window of a box camera.
QImage boxCameraFinder() {
    Sheet sheet(106, 0xFFFBE6);
    // The stain and the mask share this depth, so the yellowing follows the same bowed outline as
    // the black edge.
    const Field depth = barrel(sheet, 30, 150, 96);
    sheet.dye(0x7E8A55, ramp(sheet.clouds(330) * 22 + depth, 300, -130) * 0.85F);
    sheet.dye(0xC9B07C, waterStains(sheet, 280, 1.25F) * 0.45F);
    sheet.dye(0x3A3424, blurred(dust(sheet, 110, 15), 7) * 0.5F | dust(sheet, 900, 4.5F) * 0.7F);
    addMask(sheet, depth, 20, 1.5F);
    return sheet.image();
}

QImage architectScreen() {
    Sheet sheet(107, Sheet::white);
    sheet.lay(0x28241F, etched(sheet, grid(sheet.inset(26), 8, 6), 2) * 0.6F | dust(sheet, 180, 3));
    addMask(sheet, sheet.depth(26, 12), 3, 0.6F);
    return sheet.image();
}

/// A modern finder, with rulers at the sides and the light meter in a band below the picture.
QImage meteredFinder() {
    Sheet sheet(108, Sheet::white);
    // Raising the bottom by 74 more pixels leaves the mask a black band there for the meter.
    const QRectF window = sheet.inset(24).adjusted(0, 0, 0, -74);
    // The tick vectors point into the window from the left, right and top sides. The upright
    // rulers have a tick every 30.3 pixels and the top one every 40.
    const QList<QLineF> rulers = scale({window.left(), 260, window.left(), 866}, 20, {20, 0}) +
                                 scale({window.right(), 260, window.right(), 866}, 20, {-20, 0}) +
                                 scale({400, window.top(), 1200, window.top()}, 20, {0, 20});
    sheet.lay(finderBlack, etched(sheet, rulers + crosshair(window.center(), 26, 60), 3.6F) | dust(sheet, 110, 3));
    addMask(sheet, depthIn(sheet.size(), window, 14), 2, 0);

    // A tick every 24 pixels, pointing up, with a minus sign to the left and a plus to the right,
    // both 28 pixels wide. The short upright line at 848 is the needle: (848 - 560) / 24 = 12, so
    // it stands over the twelfth division.
    const QList<QLineF> meter = scale({560, 1176, 1040, 1176}, 20, {0, -13}) +
                                QList<QLineF>{{492, 1162, 520, 1162}, {848, 1116, 848, 1136}} +
                                crosshair({1094, 1162}, 0, 14);
    // The meter has to follow the mask, since it is drawn in light colour on the band that the
    // mask blackens.
    sheet.lay(0xA6FF8C, etched(sheet, meter, 6));
    return sheet.image();
}

/// A projector's gate, with the lamp burning in from one side.
QImage projectorGate() {
    Sheet sheet(109, 0x7C8384);
    const Field depth = barrel(sheet, 46, 84, 30);
    sheet.shade(sheet.streaks({70, 1500}) * 3.5F - ramp(sheet.offCentre(), 0.35F, 1.1F) * 46);
    sheet.expose(0xD06A14, sheet.spot({1, 0.3}, {0.42, 0.95}) * 0.8F);
    sheet.lay(0xE8E8DC, tramlines(sheet, 34) * 0.6F);
    sheet.lay(0x1C1C1C, tramlines(sheet, 9) * 0.6F | dust(sheet, 300, 5) * 0.8F);
    // A coloured rim that starts 26 pixels inside the gate and is full at 8 outside, where the
    // mask laid below also becomes solid, so the rim shows only along the inner edge.
    sheet.lay(0xB4561A, ramp(depth, 26, -8) * 0.7F);
    sheet.addGrain(4);
    addMask(sheet, depth, 8, 1.2F);
    return sheet.image();
}

QImage porthole() {
    Sheet sheet(110, Sheet::white);
    sheet.lay(0x3A342C, dust(sheet, 340, 5) * 0.8F);
    // With a softness of 34 the edge fades over 68 pixels of depth.
    addMask(sheet, sheet.depth(20, 480), 34, 2);
    return sheet.image();
}

} // namespace

// The `painted` generator searches this table before the other families, so a name used here hides
// the same name in a later table.
PainterTable finderPainters() {
    return {{"attic-finder", atticFinder},         {"grid-screen", gridScreen},
            {"scratched-plate", scratchedPlate},   {"focus-brackets", focusBrackets},
            {"parallax-lines", parallaxLines},     {"box-camera-finder", boxCameraFinder},
            {"architect-screen", architectScreen}, {"metered-finder", meteredFinder},
            {"projector-gate", projectorGate},     {"porthole", porthole}};
}
