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
    const QRectF target = targetRect();
    const QRectF source = sourceRect();
    // Mipmaps soften a picture, so only one that would otherwise shimmer gets them. A texture keeps those that it was
    // made with, so one that comes to be drawn much reduced, or no longer, is made again: once it is smooth, which it
    // is not while a gesture moves it.
    const bool muchReduced = source.width() > 2 * mapRectToScene(target).width() * window()->devicePixelRatio();
    const bool hasMipmaps = oldNode && node->texture()->mipmapFiltering() != QSGTexture::None;
    if (!oldNode || !m_uploaded || (smooth() && muchReduced != hasMipmaps)) {
        QSGTexture* texture = window()->createTextureFromImage(
            m_bitmap, muchReduced ? QQuickWindow::TextureHasMipmaps : QQuickWindow::CreateTextureOptions());
        texture->setMipmapFiltering(muchReduced ? QSGTexture::Linear : QSGTexture::None);
        node->setTexture(texture);
        node->setOwnsTexture(true);
        m_uploaded = true;
    }
    node->setRect(target);
    node->setSourceRect(source);
    const QSGTexture::Filtering filtering = smooth() ? QSGTexture::Linear : QSGTexture::Nearest;
    node->setFiltering(filtering);
    QSGTexture* texture = node->texture();
    texture->setMipmapFiltering(texture->mipmapFiltering() != QSGTexture::None ? filtering : QSGTexture::None);
    node->setMipmapFiltering(texture->mipmapFiltering());
    return node;
}

void TextureItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}
