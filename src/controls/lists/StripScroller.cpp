#include "controls/lists/StripScroller.h"

#include <QQuickItem>

namespace {

constexpr int glideMs = 300;
/// ListView.Center
constexpr int positionInCentre = 1;

} // namespace

void StripScroller::centre(QQuickItem* strip, int index) {
    // Only the view knows where a cell lies that it has not made yet, so jump there to learn it.
    const double from = strip->property("contentX").toDouble();
    QMetaObject::invokeMethod(strip, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, positionInCentre));
    const double to = strip->property("contentX").toDouble();
    strip->setProperty("contentX", from);

    m_glide.start(glideMs, QEasingCurve::OutCubic, [strip, from, to](double progress) {
        strip->setProperty("contentX", std::round(std::lerp(from, to, progress)));
    });
}
