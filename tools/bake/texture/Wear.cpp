/*
 * Draws random marks with a painter and returns them as coverage fields, or works a crease or
 * paper texture straight into a sheet. Each drawn mark takes its dice from the sheet, keyed by its
 * own arguments, and passes them by reference through the helpers, so the order of the draws
 * decides the picture. Noise fields then fade some of the marks in patches.
 */
#include "Wear.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

QColor ink(float opacity) {
    return QColor::fromRgbF(0, 0, 0, opacity);
}

QPointF heading(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

struct Walk {
    QPointF start;
    float angle;
    float length;
    /// How sharply the line may turn at each step.
    float curl;
    int steps = 8;
};

// The walk is taken by value because its angle is turned along the way. The result has one point
// more than there are steps, and steps must not be 0.
QPolygonF wander(Dice& dice, Walk walk) {
    QPolygonF line{walk.start};
    float bend = dice.between(-walk.curl, walk.curl);
    for (int step = 0; step < walk.steps; ++step) {
        // Part of the last bend carries over, so the line curves instead of jittering. The bend
        // settles within 2.5 times curl: a curl of 0.03 turns a step by at most 0.075 radians.
        bend = 0.6F * bend + dice.between(-walk.curl, walk.curl);
        walk.angle += bend;
        line << line.last() + heading(walk.angle) * (walk.length / walk.steps);
    }
    return line;
}

void stroke(QPainter& painter, const QPolygonF& line, float width, float opacity) {
    // Flat caps end the line at its last point, and bevel joins keep sharp turns from growing
    // spikes.
    painter.setPen(QPen(ink(opacity), width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    painter.drawPolyline(line);
}

// Fills with the brush the caller has set. The corners keep their even angles and only their
// distance varies, so the outline never crosses itself.
void speck(QPainter& painter, Dice& dice, QPointF centre, float radius) {
    constexpr int corners = 7;
    QPolygonF outline;
    for (int corner = 0; corner < corners; ++corner)
        outline << centre + heading(corner * fullTurn / corners) * radius * dice.between(0.5F, 1.3F);
    painter.drawPolygon(outline);
}

/// A point on the sheet's edge, and the direction that leads inwards from it.
std::pair<QPointF, float> onEdge(Dice& dice, QSize size) {
    const QPointF point = dice.pointIn(size);
    // Both coordinates are drawn before the side is chosen, and the one that the side fixes is
    // dropped. As y grows downwards, a quarter turn points down from the top edge.
    switch (int(dice.between(0, 4))) {
    case 0: return {{0, point.y()}, 0};
    case 1: return {{point.x(), 0}, fullTurn / 4};
    case 2: return {{double(size.width()), point.y()}, fullTurn / 2};
    default: return {{point.x(), double(size.height())}, -fullTurn / 4};
    }
}

void crack(QPainter& painter, Dice& dice, QPointF point, float angle, float length) {
    constexpr float step = 9;
    // The length left counts down and the last step is drawn whole: a length of 20 gives three
    // segments, 27 pixels in all.
    for (; length > 0; length -= step) {
        angle += dice.between(-0.14F, 0.14F);
        // The first swing stays in the angle and steers the crack; this wider one roughens a
        // single segment and is then forgotten.
        const QPointF next = point + heading(angle + dice.between(-0.6F, 0.6F)) * step;
        // The width follows the length left, so a crack tapers: 3 pixels with 260 to go, close to
        // 1 at its tip. A branch starts with half of what is left and is thinner from its first
        // segment.
        stroke(painter, {point, next}, 1 + length / 130, dice.between(0.5F, 1));
        point = next;
        if (dice.roll() < 0.07F)
            crack(painter, dice, point, angle + dice.between(-1.3F, 1.3F), length / 2);
    }
}

} // namespace

Field dust(const Sheet& sheet, int count, float largest) {
    return sheet.shapes([&](QPainter& painter) {
        // The count is part of the key, so one speck more reshuffles them all.
        Dice dice = sheet.dice(count + largest);
        for (int i = 0; i < count; ++i) {
            painter.setBrush(ink(dice.between(0.3F, 1)));
            // Drawn in a statement of its own, because C++ leaves the order of function arguments
            // open and the size below rolls the same dice.
            const QPointF centre = dice.pointIn(sheet.size());
            speck(painter, dice, centre, dice.mostlySmall(0.8F, largest));
        }
        // Whole division: 200 specks bring 4 hairs, fewer than 45 bring none. The hairs come last,
        // as stroke() leaves its pen set and it would outline later specks.
        for (int i = 0; i < count / 45; ++i) {
            // Braces evaluate from left to right, so these rolls have a fixed order, unlike
            // function arguments.
            const Walk hair{dice.pointIn(sheet.size()), dice.between(0, fullTurn), dice.between(18, 80), 0.35F, 16};
            stroke(painter, wander(dice, hair), 1.3F, 0.7F);
        }
    });
}

Field scratches(const Sheet& sheet, int count, float longest) {
    const Field lines = sheet.shapes([&](QPainter& painter) {
        Dice dice = sheet.dice(count + longest);
        for (int i = 0; i < count; ++i) {
            const Walk walk{dice.pointIn(sheet.size()), dice.between(0, fullTurn),
                            dice.mostlySmall(longest / 8, longest), 0.03F};
            const float depth = dice.mostlySmall(0.35F, 1);
            stroke(painter, wander(dice, walk), 0.6F + 1.5F * depth, depth);
        }
    });
    return ramp(sheet.clouds(23, 0.8F), -1.6F, 0.6F) * lines;
}

Field tramlines(const Sheet& sheet, int count) {
    const Field lines = sheet.shapes([&](QPainter& painter) {
        Dice dice = sheet.dice(count);
        for (int i = 0; i < count; ++i) {
            // Starts on the top edge and heads straight down. The extra tenth of the height
            // carries a line that drifts past the bottom edge.
            const Walk walk{
                {dice.roll() * sheet.size().width(), 0}, fullTurn / 4, 1.1F * sheet.size().height(), 0.002F};
            const float depth = dice.mostlySmall(0.35F, 1);
            stroke(painter, wander(dice, walk), 0.6F + 2 * depth, depth);
        }
    });
    return ramp(sheet.streaks({41, 330}, 0.8F), -0.9F, 1) * lines;
}

Field fibres(const Sheet& sheet, int count) {
    return sheet.shapes([&](QPainter& painter) {
        Dice dice = sheet.dice(count);
        const QRectF page = sheet.inset(0);
        for (int i = 0; i < count; ++i) {
            const Walk walk{dice.pointIn(sheet.size()), dice.between(0, fullTurn), dice.mostlySmall(9, 46), 0.3F, 5};
            const QPolygonF fibre = wander(dice, walk);
            const float opacity = dice.mostlySmall(0.25F, 1);
            // Tries the fibre in all nine positions around the page and draws those that touch it.
            // On a page 1600 wide, an end at x = 1610 shows again at x = 10. Opacity is rolled
            // before, so the copies match.
            for (const double dx : {-page.width(), 0.0, page.width()}) {
                for (const double dy : {-page.height(), 0.0, page.height()}) {
                    if (fibre.boundingRect().translated(dx, dy).intersects(page))
                        stroke(painter, fibre.translated(dx, dy), 1, opacity);
                }
            }
        }
    });
}

Field cracks(const Sheet& sheet, int count, float longest) {
    return sheet.shapes([&](QPainter& painter) {
        Dice dice = sheet.dice(count + longest);
        for (int i = 0; i < count; ++i) {
            const auto [start, inwards] = onEdge(dice, sheet.size());
            // One radian either way is less than a quarter turn, so the crack sets out into the
            // sheet.
            const float angle = inwards + dice.between(-1, 1);
            crack(painter, dice, start, angle, dice.between(longest / 4, longest));
        }
    });
}

Field splatter(const Sheet& sheet, int bursts, float reach) {
    return sheet.shapes([&](QPainter& painter) {
        Dice dice = sheet.dice(bursts + reach);
        for (int burst = 0; burst < bursts; ++burst) {
            const auto [start, inwards] = onEdge(dice, sheet.size());
            const QPointF centre = start + heading(inwards) * dice.between(0.2F, 0.6F) * reach;
            const float spread = dice.between(0.15F, 0.6F) * reach;
            for (int drop = 0; drop < 45; ++drop) {
                const float flight = dice.roll();
                // Drops that fly far are smaller: the upper bound is 15 at the centre, 5.25
                // halfway and 2 at the end.
                const float radius = dice.mostlySmall(0.8F, 2 + 13 * (1 - flight) * (1 - flight));
                painter.drawEllipse(centre + heading(dice.between(0, fullTurn)) * flight * spread, radius, radius);
            }
        }
    });
}

Field waterStains(const Sheet& sheet, float cell, float rarity) {
    return mapped(sheet.clouds(cell, 0.48F) - ramp(sheet.offCentre(), 0.7F, 0.3F) * 2.5F, [=](float wetness) {
        const float within = wetness - rarity;
        // Highest at the rim, where within is 0, and falling inwards: the result is about 0.81 at
        // 0.025 and 0.33 at 1. The floor at 0 keeps the divisor from reaching 0 outside the pool.
        const float tideLine = 0.72F / (1 + 14 * std::max(within, 0.0F));
        return std::clamp(within * 40, 0.0F, 1.0F) * (0.28F + tideLine);
    });
}

Field foxing(const Sheet& sheet) {
    // The broad second noise lifts whole regions towards the threshold, which gathers the spots
    // into colonies.
    return ramp(sheet.clouds(17, 0.6F) + sheet.clouds(310, 0) * 0.55F, 2.1F, 3.9F);
}

void fold(Sheet& sheet, QLineF line, float strength) {
    const QLineF normal = line.normalVector().unitVector();
    const float acrossX = normal.dx();
    const float acrossY = normal.dy();
    // With the unit normal this gives a signed distance from the endless line, so the crease
    // crosses the whole sheet whatever the end points. They must differ, or there is no normal.
    const float offset = acrossX * line.x1() + acrossY * line.y1();
    const Field wobble = sheet.clouds(47, 0.8F);
    const Field side =
        Field::of(sheet.size(), [=](float x, float y) { return acrossX * x + acrossY * y - offset; }) + wobble * 1.3F;
    // One side brightens and the other darkens, by at most about 12 levels at strength 1, some 17
    // pixels from the line. On the line itself the change is 0.
    sheet.shade(mapped(side, [=](float distance) { return strength * 420 * distance / (distance * distance + 300); }));
    sheet.lay(0xF4EEE0, ridge(side, 0, 3) * ramp(wobble, -1.4F, 1.2F) * (0.75F * strength));
}

void addPaperTooth(Sheet& sheet, float coarseness) {
    sheet.shade((relief(sheet.clouds(5, 0.8F)) * 5 + sheet.clouds(90, 0.85F) * 1.3F) * coarseness);
}
