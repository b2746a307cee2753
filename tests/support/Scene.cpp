/*
 * Reads a stage's item tree the way a person would see it. Layout is brought up to date first,
 * then the tree is walked in painting order and reversed, so that the frontmost item comes first.
 * Touchable items are the part of that list before the first full-screen shield.
 */
#include "support/Scene.h"

#include "core/InputShield.h"
#include "core/Stage.h"

namespace {

QQuickItem& screenOf(const Stage& stage) {
    return *stage.layer(Stage::Layer::View)->parentItem();
}

// Layouts and lists place their children just before a frame is drawn, and virtual time draws few frames.
void layOut(QQuickItem& item) {
    if (!item.isVisible())
        return;
    item.ensurePolished();
    const QList<QQuickItem*> children = item.childItems();
    // Polishing an item can destroy its siblings, so the children are held by guarded pointers.
    for (const QPointer<QQuickItem>& child : QList<QPointer<QQuickItem>>(children.begin(), children.end())) {
        if (child)
            layOut(*child);
    }
    // Laying out the children can make their parent due for another polish.
    item.ensurePolished();
}

void collectBackToFront(QQuickItem& item, QList<QQuickItem*>& items) {
    // Returning here leaves out the whole subtree, as children fade with their parent.
    if (!item.isVisible() || item.opacity() < 0.01)
        return;
    items.append(&item);
    QList<QQuickItem*> children = item.childItems();
    // Stable, because siblings of equal z are painted in the order of the child list.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        collectBackToFront(*child, items);
}

} // namespace

QList<QQuickItem*> Scene::shownItems(const Stage& stage) {
    layOut(screenOf(stage));
    QList<QQuickItem*> items;
    collectBackToFront(screenOf(stage), items);
    std::ranges::reverse(items);
    return items;
}

QList<QQuickItem*> Scene::touchableItems(const Stage& stage) {
    const QList<QQuickItem*> items = shownItems(stage);
    const auto isModalShield = [&](QQuickItem* item) {
        return qobject_cast<InputShield*>(item) && item->size() == screenOf(stage).size();
    };
    // Without a shield the search ends at the list's end and all shown items are returned.
    return {items.begin(), std::ranges::find_if(items, isModalShield)};
}

QStringList Scene::namesOf(const QQuickItem& item) {
    QStringList names{item.objectName(), item.property("text").toString()};
    for (const QObject* child : item.children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            names.append(child->property("name").toString());
    }
    names.removeAll(QString());
    return names;
}

QRectF Scene::boundsOf(const Stage& stage, const QQuickItem& item) {
    return item.mapRectToItem(&screenOf(stage), QRectF({}, item.size()));
}

QRectF Scene::visiblePartOf(const Stage& stage, const QQuickItem& item) {
    QRectF part = boundsOf(stage, item);
    // An empty result means that the item is scrolled or clipped out of sight.
    for (const QQuickItem* parent = item.parentItem(); parent; parent = parent->parentItem()) {
        if (parent->clip())
            part &= boundsOf(stage, *parent);
    }
    return part;
}
