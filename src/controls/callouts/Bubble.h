#pragma once

#include "controls/drawing/DrawnItem.h"

#include <QColor>

/// A rounded body that fills the item but for an arrow on its upper or lower edge.
class Bubble : public DrawnItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    /// When set, the body brightens to this colour towards its top.
    Q_PROPERTY(QColor topColor MEMBER m_topColor NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER m_borderColor NOTIFY lookChanged)
    Q_PROPERTY(double borderWidth MEMBER m_borderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY radiusChanged)
    /// The width of the arrow's base, and its depth.
    Q_PROPERTY(QSizeF arrowSize MEMBER m_arrowSize NOTIFY lookChanged)
    Q_PROPERTY(Arrow arrow MEMBER m_arrow NOTIFY arrowChanged)
    /// Where the arrow points. It stops short of the corners.
    Q_PROPERTY(double arrowX MEMBER m_arrowX NOTIFY arrowChanged)

public:
    enum Arrow { NoArrow, Up, Down };
    Q_ENUM(Arrow)

    explicit Bubble(QQuickItem* parent = nullptr);

signals:
    void lookChanged();
    void arrowChanged();
    void borderWidthChanged();
    void radiusChanged();

protected:
    QImage draw(QSize pixels) const override;

private:
    QPainterPath outline() const;

    QColor m_color = Qt::white;
    QColor m_topColor;
    QColor m_borderColor;
    double m_borderWidth = 0;
    double m_radius = 0;
    QSizeF m_arrowSize{0, 0};
    Arrow m_arrow = NoArrow;
    double m_arrowX = 0;
};
