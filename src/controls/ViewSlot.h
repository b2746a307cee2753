#pragma once

#include "controls/HostedView.h"

#include <QQuickItem>

/// Shows one hosted view at a time, filling itself with it.
class ViewSlot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HostedView content READ content WRITE setContent NOTIFY contentChanged)
    /// A view that is replaced is only hidden, and comes back as it was left.
    Q_PROPERTY(bool keepsViews MEMBER m_keepsViews)

public:
    using QQuickItem::QQuickItem;

    HostedView content() const { return m_content; }
    void setContent(const HostedView& content);

signals:
    void contentChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;

private:
    struct Made {
        HostedView content;
        QQuickItem* view;
    };

    void showContent();

    HostedView m_content;
    bool m_keepsViews = false;
    std::vector<Made> m_views;
};
