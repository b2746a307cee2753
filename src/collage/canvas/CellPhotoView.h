#pragma once

#include "collage/canvas/PhotoGrid.h"
#include "controls/drawing/TextureItem.h"

/// Lies over the whole canvas and shows what one cell's rectangle holds of its photo. The photo is uploaded once, so
/// panning, pinching and spacing only choose another part of it.
class CellPhotoView : public TextureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PhotoGrid* grid MEMBER m_grid REQUIRED)
    Q_PROPERTY(int index MEMBER m_index REQUIRED)

public:
    using TextureItem::TextureItem;

protected:
    void componentComplete() override;
    QRectF targetRect() const override { return m_target; }
    QRectF sourceRect() const override { return m_source; }

private:
    void follow();

    PhotoGrid* m_grid = nullptr;
    int m_index = 0;
    Image m_photo;
    QRectF m_target;
    QRectF m_source;
};
