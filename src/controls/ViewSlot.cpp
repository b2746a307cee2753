/*
 * Keeps the views it has made in `m_views`, each paired with its content, and shows the one that
 * matches `m_content`. Content set before the component is complete waits for `componentComplete`.
 */
#include "controls/ViewSlot.h"

#include "controls/StageOf.h"

void ViewSlot::setContent(const HostedView& content) {
    if (content == m_content)
        return;
    m_content = content;
    if (isComponentComplete())
        showContent();
    emit contentChanged();
}

void ViewSlot::componentComplete() {
    QQuickItem::componentComplete();
    showContent();
}

void ViewSlot::geometryChange(const QRectF& geometry, const QRectF& previous) {
    QQuickItem::geometryChange(geometry, previous);
    // Hidden views are resized too, so that a kept one fits when it returns.
    for (const Made& made : m_views)
        made.view->setSize(geometry.size());
}

void ViewSlot::showContent() {
    for (const Made& made : m_views)
        made.view->setVisible(made.content == m_content);
    // Deleted later, since it is often one of the view's own handlers that replaces it.
    if (!m_keepsViews && !m_views.empty()) {
        m_views.back().view->deleteLater();
        m_views.clear();
    }
    // A kept view with equal content has already been made visible above, so none is made twice.
    if (m_content.name.isEmpty() || std::ranges::find(m_views, m_content, &Made::content) != m_views.end())
        return;
    m_views.push_back({m_content, stageOf(*this).makeView(m_content.name, m_content.presenter, this)});
}
