#pragma once

#include "controls/drawing/TextureItem.h"

/// An item drawn in code at the window's real scale, and shown pixel for pixel. Set `smooth` on one that is turned or
/// scaled.
class DrawnItem : public TextureItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit DrawnItem(QQuickItem* parent = nullptr);

protected:
    /// A bitmap of at most `pixels`, which is shown centred. Called only while the item is visible.
    virtual QImage draw(QSize pixels) const = 0;
    void redraw();

    void componentComplete() override;
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QRectF targetRect() const override;

private:
    double m_pixelRatio = 1;
    bool m_stale = true;
};
