/*
 * Settles the horizontal place once, then tries the vertical ones in turn, each with its own box,
 * which is the body extended by the arrow's depth towards the owner.
 */
#include "controls/callouts/BubblePlacement.h"

namespace {

/// The start of a span about `centre`, moved inside the limits as far as it fits.
double centredWithin(double centre, double length, double low, double high) {
    // The low limit wins when the span is too long: 120 between 0 and 100 starts at 0, not at -20.
    return std::floor(std::max(low, std::min(centre - length / 2, high - length)));
}

} // namespace

BubblePlacement BubblePlacement::of(const Request& request) {
    const auto& [owner, size, depth, screen] = request;
    const double x = centredWithin(owner.center().x(), size.width(), screen.left(), screen.right());
    const double above = std::floor(std::min(owner.top(), screen.bottom()) - depth - size.height());
    const double below = std::floor(std::max(owner.bottom(), screen.top()) + depth);
    // Measured to the owner's centre, so the arrow still points there when the screen's edge has
    // pushed the body aside.
    const double arrowX = owner.center().x() - x;

    if (above >= screen.top()) {
        const QRectF body({x, above}, size);
        return {body.adjusted(0, 0, 0, depth), body, Bubble::Down, arrowX};
    }
    if (below + size.height() <= screen.bottom()) {
        const QRectF body({x, below}, size);
        return {body.adjusted(0, -depth, 0, 0), body, Bubble::Up, arrowX};
    }
    const QRectF body({x, centredWithin(owner.center().y(), size.height(), screen.top(), screen.bottom())}, size);
    return {body, body};
}
