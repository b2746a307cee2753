#pragma once

#include "items/layer/FreeItemLayer.h"

#include <QQuickItem>

class ItemSprite;

/// Shows a layer's items, each with its index as `z`, and takes the presses that land on them or on the handle.
class ItemSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FreeItemLayer* presenter MEMBER m_layer NOTIFY presenterChanged REQUIRED)

public:
    explicit ItemSurface(QQuickItem* parent = nullptr);

    bool contains(const QPointF& point) const override;

signals:
    void presenterChanged();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void addSprite(const FreeItem* item);
    void restack();
    void updateDensity();
    double density() const;
    QList<ItemSprite*> sprites() const;

    FreeItemLayer* m_layer = nullptr;
    QPointF m_pointerInScene;
};
