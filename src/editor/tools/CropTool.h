#pragma once

#include "raster/Image.h"

#include <QObject>
#include <QRectF>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

/// The crop box over the display copy, in that picture's pixels. It never leaves the picture.
class CropTool : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QRectF box READ getCropProperties NOTIFY changed)
    Q_PROPERTY(int handleRadius MEMBER handleRadius CONSTANT)
    Q_PROPERTY(int handleReach MEMBER handleReach CONSTANT)

public:
    static constexpr int handleRadius = 30;
    /// How far from its corner, on either axis, a handle takes a press.
    static constexpr int handleReach = 45;

    /// Starts with a free box over the middle of the picture.
    void open(QSize picture);
    /// Centres the box of a preset: "free", "square", or an id with its long side over its short one.
    void calculateboxSize(const QString& id, double ratio = 0);
    QRectF getCropProperties() const { return m_box; }
    /// Whether the user has moved the box, resized it or chosen a preset that gives another, so that it frames a part
    /// of the picture. The box that it opens with leaves out a margin, but the user has chosen none.
    bool hasChosenCut() const { return m_box != m_openedBox && m_box != QRectF(QPointF(), QSizeF(m_picture)); }

    /// Takes hold of a handle, or else of the box. False when the point is on neither.
    Q_INVOKABLE bool press(QPointF point);
    Q_INVOKABLE void dragTo(QPointF point);

    /// The part of the full-size photo that the box frames, where `scale` of the photo's pixels stand for one of the
    /// picture's.
    Image cut(const Image& photo, double scale) const;

signals:
    void changed();

private:
    struct Hold {
        QPointF pressedAt;
        QRectF box;
        /// Which way the held handle lies from the box's middle, -1 or 1 on each axis; none for the box itself.
        std::optional<QPoint> corner;
    };

    QRectF resized(const QRectF& box, QPoint corner, QPointF offset) const;
    /// The largest size of the preset's shape inside `room`, lying the way that it does.
    QSizeF shapedWithin(QSizeF room) const;
    void setBox(QRectF box);

    QSize m_picture;
    QRectF m_box;
    QRectF m_openedBox;
    /// None for the free preset.
    std::optional<double> m_aspRatio;
    QSizeF m_freeSize;
    std::optional<Hold> m_hold;
};
