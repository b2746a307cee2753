#pragma once

#include "core/BackKeyTarget.h"

#include <QQuickItem>
#include <functional>

/// Keeps presses and the wheel from whatever lies beneath it.
class InputShield : public QQuickItem, public BackKeyTarget {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit InputShield(QQuickItem* parent = nullptr);

    /// What the back key does while this shield is the front one of its layer. Without it the key passes on.
    void setBackKey(std::function<void()> back) { m_back = std::move(back); }
    bool takesBackKey() const override { return bool(m_back); }
    void backKey() override { m_back(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    std::function<void()> m_back;
};
