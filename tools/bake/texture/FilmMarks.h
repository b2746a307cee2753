#pragma once

#include <QLineF>
#include <QSizeF>

class Dice;
class QPainter;

/// A row of `count` rounded sprocket holes, evenly spread along a line.
void drawSprockets(QPainter& painter, const QLineF& along, int count, QSizeF hole);
/// The bars, dots and arrows that are printed along the edge of a film, `height` pixels across.
void drawEdgeCode(QPainter& painter, Dice dice, const QLineF& along, double height);
