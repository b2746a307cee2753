#pragma once

#include <QQuickItem>

/// Keeps presses and the wheel from whatever lies beneath it.
class InputShield : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit InputShield(QQuickItem* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
};
