/*
 * Moves sliders by touch events and fetches the picture on show for the tool journeys.
 */
#include "ToolJourney.h"

#include "app/NewSmartPhone.h"

void ToolJourney::slide(const QString& name, double value) {
    const QQuickItem& slider = reach(name);
    const auto shown = [&] { return slider.property("valueText").toDouble(); };
    const int direction = value > shown() ? 1 : -1;
    QPointF finger = boundsOf(*slider.findChild<QQuickItem*>("thumb")).center();
    press(finger);
    // The signed difference lets one loop serve both directions, and the screen's edges end the
    // drag when the value is out of reach.
    while (direction * (value - shown()) > 0 && finger.x() > 0 && finger.x() < stage().gLength().applicationWidth) {
        finger.rx() += 2 * direction;
        moveTo(finger, 16);
    }
    release();
    settle();
}

Image ToolJourney::preview() {
    return app().photoEditor().ImageCanvas().shownImage();
}
