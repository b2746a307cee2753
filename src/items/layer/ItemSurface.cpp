#include "items/layer/ItemSurface.h"

#include "controls/StageOf.h"
#include "items/layer/ItemSprite.h"

ItemSurface::ItemSurface(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setKeepMouseGrab(true);
}

bool ItemSurface::contains(const QPointF& point) const {
    return m_layer->takesPressAt(point);
}

void ItemSurface::componentComplete() {
    QQuickItem::componentComplete();
    for (const auto& item : m_layer->freeItemsArray())
        addSprite(item.get());
    restack();
    connect(m_layer, &FreeItemLayer::itemAdded, this, &ItemSurface::addSprite);
    connect(m_layer, &FreeItemLayer::orderChanged, this, &ItemSurface::restack);
    connect(m_layer, &FreeItemLayer::zoomChanged, this, &ItemSurface::updateDensity);
    connect(&stageOf(*this), &Stage::pixelRatioChanged, this, &ItemSurface::updateDensity);
}

void ItemSurface::mousePressEvent(QMouseEvent* event) {
    m_pointerInScene = event->scenePosition();
    m_layer->press(event->position());
}

void ItemSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    // Left unaccepted, the second of two quick touches would not go on as a drag.
    event->accept();
}

void ItemSurface::mouseMoveEvent(QMouseEvent* event) {
    // A resting finger also reports, and must not shift its item when a panel moves the canvas under it.
    if (std::exchange(m_pointerInScene, event->scenePosition()) != event->scenePosition())
        m_layer->transformTool()->dragTo(event->position());
}

void ItemSurface::mouseReleaseEvent(QMouseEvent*) {
    m_layer->transformTool()->release();
}

// Also after a release, with nothing left to end. Before one, the press was cut short (the layer hid under the finger,
// or something else took it) and reaches no tool: what a tool does, such as deselecting a cell, may be what hid it.
void ItemSurface::mouseUngrabEvent() {
    m_layer->transformTool()->cancel();
}

void ItemSurface::addSprite(const FreeItem* item) {
    new ItemSprite(*item, density(), this);
}

void ItemSurface::restack() {
    for (ItemSprite* sprite : sprites())
        sprite->setZ(m_layer->getFreeChildIndex(sprite->item()));
}

void ItemSurface::updateDensity() {
    for (ItemSprite* sprite : sprites())
        sprite->setDensity(density());
}

double ItemSurface::density() const {
    return m_layer->zoom() * stageOf(*this).pixelRatio();
}

QList<ItemSprite*> ItemSurface::sprites() const {
    return findChildren<ItemSprite*>(Qt::FindDirectChildrenOnly);
}
