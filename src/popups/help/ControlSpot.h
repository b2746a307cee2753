#pragma once

#include "platform/Clock.h"

#include <QQuickItem>
#include <QRectF>

/// Finds where a control of the screen beneath stands, by its object name, and follows it while its panel slides in.
class ControlSpot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString target MEMBER m_target)
    /// Added on either side of the control, and above and below it.
    Q_PROPERTY(QSizeF padding MEMBER m_padding)
    /// In this item's coordinates; empty while the control does not show.
    Q_PROPERTY(QRectF spot MEMBER m_spot NOTIFY spotChanged)

public:
    using QQuickItem::QQuickItem;

signals:
    void spotChanged();

protected:
    void componentComplete() override;

private:
    void locate();

    QString m_target;
    QSizeF m_padding{0, 0};
    QRectF m_spot;
    Tween m_following;
};
