#pragma once

#include "platform/Clock.h"

#include <QQuickItem>
#include <map>

/// Recognises taps, one-finger pans and pinches. The mouse is a finger, a drag with its right button two fingers that
/// move together, and the wheel a pinch.
/// Positions are in the area's own coordinates; an offset or a scale is the change since the signal before, and the
/// first signal of a gesture, at the threshold, changes nothing.
class GestureArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// One finger pans, which takes a longer way to begin. Otherwise it transforms, as two fingers do.
    Q_PROPERTY(bool pansWithOneFinger MEMBER m_pansWithOneFinger NOTIFY pansWithOneFingerChanged)

public:
    explicit GestureArea(QQuickItem* parent = nullptr);

signals:
    /// The first finger has come down, and the last has lifted.
    void pressed(QPointF position);
    void released();
    void tapped(QPointF position);
    void panned(QPointF position, QPointF offset);
    /// Also when a second finger turns the pan into a pinch.
    void panEnded();
    void transformBegan();
    void transformed(QPointF offset, double scale, QPointF centre);
    void transformEnded();
    void pansWithOneFingerChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Phase { Idle, Undecided, Pan, Transform };
    using Fingers = std::map<int, QPointF>;

    void press(int id, QPointF position);
    void move(const Fingers& moved);
    void lift(int id);
    void decide();
    void endGesture();
    void cancel();
    int slop(int atReferenceDpi) const;

    bool m_pansWithOneFinger = false;
    Phase m_phase = Phase::Idle;
    bool m_mayBeTap = false;
    Fingers m_fingers;
    /// Where the fingers stood at the last signal, or where they came down.
    Fingers m_reported;
    Delay m_wheelRest;
};
