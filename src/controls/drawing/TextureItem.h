#pragma once

#include <QImage>
#include <QQuickItem>

/// Shows a bitmap that is uploaded once, so that moving or scaling the item costs no repaint on any backend.
class TextureItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit TextureItem(QQuickItem* parent = nullptr);

protected:
    const QImage& bitmap() const { return m_bitmap; }
    void setBitmap(QImage bitmap);

    /// Where in the item the bitmap goes.
    virtual QRectF targetRect() const { return boundingRect(); }
    /// The part of the bitmap that shows.
    virtual QRectF sourceRect() const { return m_bitmap.rect(); }

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QImage m_bitmap;
    bool m_uploaded = false;
};
