/*
 * Looks the named control up afresh at each step of a 900 ms tween, so that the published spot
 * keeps up with a panel still in motion.
 */
#include "popups/help/ControlSpot.h"

#include <QQuickWindow>

namespace {

const QQuickItem* findShown(const QQuickItem& item, const QString& name) {
    // A hidden item ends the search of its whole branch, but a shown item of the same name
    // elsewhere can still be found.
    if (!item.isVisible())
        return nullptr;
    if (item.objectName() == name)
        return &item;
    for (const QQuickItem* child : item.childItems()) {
        if (const QQuickItem* found = findShown(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace

void ControlSpot::componentComplete() {
    QQuickItem::componentComplete();
    constexpr int longestTransitionMs = 900;
    m_following.start(longestTransitionMs, QEasingCurve::Linear, [this](double) { locate(); });
}

void ControlSpot::locate() {
    const QQuickItem* control = window() ? findShown(*window()->contentItem(), m_target) : nullptr;
    const QMarginsF around(m_padding.width(), m_padding.height(), m_padding.width(), m_padding.height());
    const QRectF spot = control ? mapRectFromItem(control, control->boundingRect() + around) : QRectF();
    // The new spot is stored before the signal goes out, so handlers read the new value.
    if (std::exchange(m_spot, spot) != spot)
        emit spotChanged();
}
