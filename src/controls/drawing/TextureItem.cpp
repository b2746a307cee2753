#include "controls/drawing/TextureItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

TextureItem::TextureItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void TextureItem::setBitmap(QImage bitmap) {
    m_bitmap = std::move(bitmap);
    m_uploaded = false;
    update();
}

QSGNode* TextureItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    if (m_bitmap.isNull() || size().isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    if (!oldNode || !m_uploaded) {
        node->setTexture(window()->createTextureFromImage(m_bitmap));
        node->setOwnsTexture(true);
        m_uploaded = true;
    }
    const QRectF target = targetRect();
    const QRectF source = sourceRect();
    node->setRect(target);
    node->setSourceRect(source);
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    // Mipmaps soften a picture, so only one that would otherwise shimmer gets them.
    const bool muchReduced = source.width() > 2 * mapRectToScene(target).width() * window()->devicePixelRatio();
    node->setMipmapFiltering(smooth() && muchReduced ? QSGTexture::Linear : QSGTexture::None);
    return node;
}

void TextureItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}
