#pragma once

#include "controls/callouts/Bubble.h"

/// Where a bubble stands so that it points at its owner and stays on the screen.
struct BubblePlacement {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QRectF box MEMBER box)
    Q_PROPERTY(QRectF body MEMBER body)
    Q_PROPERTY(Bubble::Arrow arrow MEMBER arrow)
    Q_PROPERTY(double arrowX MEMBER arrowX)

public:
    struct Request {
        QRectF owner;
        QSizeF body;
        double arrowDepth = 0;
        QRectF screen;
    };

    /// Centred above the owner; below it when only that fits; over it, without an arrow, when neither does.
    static BubblePlacement of(const Request& request);

    /// The body with its arrow.
    QRectF box;
    QRectF body;
    Bubble::Arrow arrow = Bubble::NoArrow;
    /// From the box's left edge.
    double arrowX = 0;
};
