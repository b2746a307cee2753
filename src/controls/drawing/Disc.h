#pragma once

#include "controls/drawing/DrawnItem.h"

#include <QColor>

/// A circle as high as it is wide, filled, ringed or both. Unlike a rounded Rectangle it is smooth at every scale.
class Disc : public DrawnItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(QColor ringColor MEMBER m_ringColor NOTIFY lookChanged)
    Q_PROPERTY(double ringWidth MEMBER m_ringWidth NOTIFY lookChanged)

public:
    explicit Disc(QQuickItem* parent = nullptr);

signals:
    void lookChanged();

protected:
    QImage draw(QSize pixels) const override;

private:
    QColor m_color = Qt::transparent;
    QColor m_ringColor = Qt::transparent;
    double m_ringWidth = 0;
};
