/*
 * Turns mouse, touch and wheel input into taps, pans and transforms. Mouse buttons become fingers
 * with negative ids, so that press, move and lift serve both kinds of input. A first finger leaves
 * the gesture undecided until it has travelled past a threshold; decide then settles on a pan or a
 * transform, and endGesture closes it with the matching signal. m_fingers holds where the fingers
 * are, m_reported where they were at the last report, and the difference is what gets emitted.
 */
#include "controls/GestureArea.h"

#include "controls/StageOf.h"
#include "raster/Rounding.h"

#include <QLineF>

namespace {

constexpr double referenceDpi = 252;
/// The thresholds are lengths on the glass, and a mouse travels over the monitor's much larger pixels.
constexpr int monitorDpi = 96;
constexpr int panSlop = 30;
constexpr int zoomSlop = 10;
constexpr int mouseFinger = -1;
/// A mouse has no second finger: the right button drags as two fingers that move together do.
constexpr int twoFingerMouse = -2;
constexpr double wheelDeltaPerNotch = 120;
constexpr double zoomPerWheelNotch = 1.15;
constexpr int wheelRestMs = 200;

// Needs at least one finger. With just one, the first and last entries are the same, so the centre
// is that finger and the spread is 0.
QPointF centreOf(const std::map<int, QPointF>& fingers) {
    return (fingers.begin()->second + fingers.rbegin()->second) / 2;
}

double spreadOf(const std::map<int, QPointF>& fingers) {
    return QLineF(fingers.begin()->second, fingers.rbegin()->second).length();
}

} // namespace

GestureArea::GestureArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptTouchEvents(true);
}

// One button at a time: the other is ignored until the first is let go.
void GestureArea::mousePressEvent(QMouseEvent* event) {
    if (!m_fingers.contains(mouseFinger) && !m_fingers.contains(twoFingerMouse))
        press(event->button() == Qt::RightButton ? twoFingerMouse : mouseFinger, event->position());
}

void GestureArea::mouseMoveEvent(QMouseEvent* event) {
    // Sent under both ids, as move skips those that are not down.
    move({{mouseFinger, event->position()}, {twoFingerMouse, event->position()}});
}

void GestureArea::mouseReleaseEvent(QMouseEvent* event) {
    lift(event->button() == Qt::RightButton ? twoFingerMouse : mouseFinger);
}

void GestureArea::mouseUngrabEvent() {
    // Without this test, losing the mouse would also break off a gesture made by touch.
    if (m_fingers.contains(mouseFinger) || m_fingers.contains(twoFingerMouse))
        cancel();
}

void GestureArea::touchEvent(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel) {
        cancel();
        return;
    }
    Fingers moved;
    // Moves are applied before presses and lifts, so they are measured with the fingers of the
    // previous event, and a lifted finger's last position still counts.
    for (const QEventPoint& point : event->points())
        moved[point.id()] = point.position();
    move(moved);
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::Pressed)
            press(point.id(), point.position());
        else if (point.state() == QEventPoint::Released)
            lift(point.id());
    }
}

void GestureArea::touchUngrabEvent() {
    cancel();
}

void GestureArea::wheelEvent(QWheelEvent* event) {
    if (!m_fingers.empty())
        return;
    // Later notches join the transform that the first one began, and m_wheelRest ends it.
    if (std::exchange(m_phase, Phase::Transform) != Phase::Transform)
        emit transformBegan();
    // A delta of 240 is two notches and zooms by 1.15 squared, about 1.32; -120 zooms by 1/1.15,
    // about 0.87.
    const double notches = event->angleDelta().y() / wheelDeltaPerNotch;
    emit transformed({}, std::pow(zoomPerWheelNotch, notches), event->position());
    m_wheelRest.start(wheelRestMs, [this] { endGesture(); });
}

void GestureArea::press(int id, QPointF position) {
    // A third finger is never recorded, so its moves and its lift are ignored too.
    if (m_fingers.size() == 2)
        return;
    const bool isFirst = m_fingers.empty();
    // A first finger ends a wheel zoom that is still resting. A second one ends a running pan and
    // leaves the choice open again, while a running transform simply goes on with both.
    if (isFirst || m_phase == Phase::Pan) {
        endGesture();
        m_phase = Phase::Undecided;
    }
    m_mayBeTap = isFirst && id != twoFingerMouse;
    m_fingers[id] = position;
    // Measured afresh from here, or the shift of the centre towards the new finger would pass for
    // movement.
    m_reported = m_fingers;
    if (isFirst)
        emit pressed(position);
}

void GestureArea::move(const Fingers& moved) {
    const Fingers before = m_fingers;
    for (auto& [id, position] : m_fingers) {
        if (moved.contains(id))
            position = moved.at(id);
    }
    if (m_fingers == before)
        return;
    // On the move that decides, m_reported has just caught up, so the first report below has no
    // offset and a scale of 1.
    if (m_phase == Phase::Undecided)
        decide();
    if (m_phase != Phase::Pan && m_phase != Phase::Transform)
        return;

    const QPointF centre = centreOf(m_fingers);
    const QPointF offset = centre - centreOf(m_reported);
    // A spread that grows from 100 to 150 gives a scale of 1.5. A single finger has none, and the
    // scale stays 1.
    const double spread = spreadOf(m_fingers);
    const double spreadBefore = spreadOf(m_reported);
    m_reported = m_fingers;
    if (m_phase == Phase::Pan)
        emit panned(centre, offset);
    else
        emit transformed(offset, spread > 0 && spreadBefore > 0 ? spread / spreadBefore : 1, centre);
}

void GestureArea::decide() {
    // Without one-finger panning a single finger transforms, as the right button does in either
    // case.
    const bool isPan = m_pansWithOneFinger && m_fingers.size() == 1 && !m_fingers.contains(twoFingerMouse);
    // The finger left over from a pinch that never began must not start a stroke.
    if (isPan && !m_mayBeTap)
        return;
    const int threshold = slop(isPan ? panSlop : zoomSlop);
    const auto hasTravelled = [&](const auto& finger) {
        return QLineF(finger.second, m_reported.at(finger.first)).length() > threshold;
    };
    // One finger past the threshold is enough, so a pinch may turn around a finger that rests.
    if (std::ranges::none_of(m_fingers, hasTravelled))
        return;
    m_mayBeTap = false;
    m_phase = isPan ? Phase::Pan : Phase::Transform;
    // The gesture begins where the fingers are now. The way to the threshold would come as one jump in a single
    // frame; whoever needs the press point has it from `pressed`.
    m_reported = m_fingers;
    if (!isPan)
        emit transformBegan();
}

void GestureArea::lift(int id) {
    // Nothing comes out for a finger or button that press had ignored.
    const auto finger = m_fingers.extract(id);
    if (!finger)
        return;
    // The centre jumps to the finger that stays; catching up here keeps that jump out of the next
    // report.
    m_reported = m_fingers;
    if (!m_fingers.empty())
        return;
    // The end of a pan or transform is told before released. After a tap the phase was still
    // Undecided, so no end is signalled.
    endGesture();
    if (m_mayBeTap)
        emit tapped(finger.mapped());
    emit released();
}

void GestureArea::endGesture() {
    m_wheelRest.cancel();
    // Idle is set before the signals, so a second call ends nothing twice.
    const Phase ended = std::exchange(m_phase, Phase::Idle);
    if (ended == Phase::Pan)
        emit panEnded();
    else if (ended == Phase::Transform)
        emit transformEnded();
}

void GestureArea::cancel() {
    // Cleared first, so that the lifts below report released but no tap.
    m_mayBeTap = false;
    while (!m_fingers.empty())
        lift(m_fingers.begin()->first);
}

int GestureArea::slop(int atReferenceDpi) const {
    const bool isMouse = m_fingers.contains(mouseFinger) || m_fingers.contains(twoFingerMouse);
    const int dpi = isMouse ? monitorDpi : stageOf(*this).gLength().dpi;
    // For a mouse, 30 becomes 11 pixels and 10 becomes 4; on a screen of 504 dpi a finger has to
    // travel 60 and 20.
    return roundHalfUp(atReferenceDpi / referenceDpi * dpi);
}
