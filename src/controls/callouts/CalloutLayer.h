#pragma once

#include "controls/callouts/FloatingLayer.h"
#include "core/BackKeyTarget.h"

/// Opens and closes a callout. A press outside the bubble closes it, and goes on to whatever lies there; so does the
/// back key while the callout is the front thing on the screen, and then it goes no further.
class CalloutLayer : public FloatingLayer, public BackKeyTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)

public:
    explicit CalloutLayer(QQuickItem* parent = nullptr);

    bool isOpen() const { return m_open; }
    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    bool takesBackKey() const override { return m_open; }
    void backKey() override { close(); }

signals:
    void isOpenChanged();
    void opened();
    void closed();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_open = false;
};
