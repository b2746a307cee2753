#pragma once

#include "controls/drawing/DrawnItem.h"

/// Dims the screen, except for the controls that a help screen points at.
class HelpShade : public DrawnItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList holes MEMBER m_holes NOTIFY holesChanged)
    Q_PROPERTY(double radius MEMBER m_radius)

public:
    explicit HelpShade(QQuickItem* parent = nullptr);

signals:
    void holesChanged();

protected:
    QImage draw(QSize pixels) const override;

private:
    QVariantList m_holes;
    double m_radius = 0;
};
