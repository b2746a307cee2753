#pragma once

#include "controls/drawing/TextureItem.h"
#include "raster/Image.h"

/// Shows a raster image, smoothed: a photo, a preview or a thumbnail. Its natural size is the image's.
class ImageView : public TextureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Image image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(FillMode fillMode MEMBER m_fillMode NOTIFY fillModeChanged)

public:
    /// `Fit` shows all of the image and `Cover` fills all of the item, both centred and in proportion.
    enum FillMode { Stretch, Fit, Cover };
    Q_ENUM(FillMode)

    explicit ImageView(QQuickItem* parent = nullptr);

    const Image& image() const { return m_image; }
    void setImage(const Image& image);

signals:
    void imageChanged();
    void fillModeChanged();

protected:
    QRectF targetRect() const override;
    QRectF sourceRect() const override;

private:
    Image m_image;
    FillMode m_fillMode = Stretch;
};
