#pragma once

#include <QQuickItem>

class Stage;

/// What a person can make out on a stage.
namespace Scene {

/// Every item that is visible and not faded out, front to back.
QList<QQuickItem*> shownItems(const Stage& stage);
/// The shown items in front of the frontmost modal shield.
QList<QQuickItem*> touchableItems(const Stage& stage);

QStringList namesOf(const QQuickItem& item);
QRectF boundsOf(const Stage& stage, const QQuickItem& item);
/// What the screen's edges and clipping parents leave of the item.
QRectF visiblePartOf(const Stage& stage, const QQuickItem& item);

} // namespace Scene
