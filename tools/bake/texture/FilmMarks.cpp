/*
 * Draws sprocket holes and printed edge codes along a line, with the brush and pen the painter
 * already carries.
 */
#include "FilmMarks.h"

#include "Dice.h"

#include <QPainter>

void drawSprockets(QPainter& painter, const QLineF& along, int count, QSizeF hole) {
    const double radius = 0.22 * std::min(hole.width(), hole.height());
    for (int i = 0; i < count; ++i) {
        QRectF box({}, hole);
        // The half step centres each hole in its share of the line: 4 holes sit at 1/8, 3/8, 5/8
        // and 7/8.
        box.moveCenter(along.pointAt((i + 0.5) / count));
        painter.drawRoundedRect(box, radius, radius);
    }
}

void drawEdgeCode(QPainter& painter, Dice dice, const QLineF& along, double height) {
    painter.save();
    painter.translate(along.p1());
    painter.rotate(-along.angle());
    // From here one unit is the band's height, so a code of 16 units at height 10 takes 160
    // pixels.
    painter.scale(height, height);
    const double length = along.length() / height;
    for (double x = 0; x + 16 < length; x += dice.between(14, 24)) {
        painter.drawPolygon(QPolygonF{{x, -0.5}, {x + 1.5, 0}, {x, 0.5}});
        painter.drawEllipse(QPointF(x + 2.6, 0), 0.3, 0.3);
        const double end = x + 16;
        for (x += 6; x < end; x += dice.between(0.2F, 0.5F)) {
            const double width = dice.roll() < 0.6F ? 0.22 : 0.6;
            painter.drawRect(QRectF(x, -0.5, width, dice.roll() < 0.7F ? 1 : 0.5));
            x += width;
        }
    }
    painter.restore();
}
