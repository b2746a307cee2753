#pragma once

#include "controls/callouts/BubblePlacement.h"

#include <QPointer>

/// Covers the stage's top layer, where nothing clips, and works out where a bubble stands there to point at `owner`.
class FloatingLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* owner READ owner WRITE setOwner NOTIFY requestChanged)
    Q_PROPERTY(QSizeF bodySize MEMBER m_bodySize NOTIFY requestChanged)
    Q_PROPERTY(double arrowDepth MEMBER m_arrowDepth NOTIFY requestChanged)
    /// How far the bubble keeps from the screen's edges.
    Q_PROPERTY(double margin MEMBER m_margin NOTIFY requestChanged)
    Q_PROPERTY(BubblePlacement placement READ placement NOTIFY placementChanged)

public:
    explicit FloatingLayer(QQuickItem* parent = nullptr);

    QQuickItem* owner() const { return m_owner; }
    void setOwner(QQuickItem* owner);
    const BubblePlacement& placement() const { return m_placement; }

signals:
    void requestChanged();
    void placementChanged();
    /// The owner can no longer be seen or used.
    void ownerLost();

protected:
    void componentComplete() override;
    void place();
    QRectF ownerRect() const;

private:
    void checkOwner();

    QPointer<QQuickItem> m_owner;
    QSizeF m_bodySize;
    double m_arrowDepth = 0;
    double m_margin = 0;
    BubblePlacement m_placement;
};
