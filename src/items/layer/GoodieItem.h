#pragma once

#include "assets/Picture.h"
#include "catalogues/GoodiesCollection.h"
#include "items/layer/FreeItem.h"

/// What the user has made of a sticker's picture.
struct GoodieLook {
    /// From 0 to 1.
    double opacity = 1;
    /// Paints a silhouette solid, and tints any other sticker. None leaves the picture its own colours.
    std::optional<QRgb> color;
    Qt::Orientations flips;

    bool operator==(const GoodieLook&) const = default;
};

/// A sticker of the catalogue.
class GoodieItem : public FreeItem {
    Q_OBJECT

public:
    explicit GoodieItem(GoodiePreset preset);

    const GoodiePreset& preset() const { return m_preset; }
    const GoodieLook& look() const { return m_look; }
    void setLook(const GoodieLook& look);

    QSizeF size() const override { return m_size; }

protected:
    Image draw(const QTransform& toPixels, QSize pixels) const override;

private:
    QTransform mirror() const;

    GoodiePreset m_preset;
    Picture m_picture;
    QSizeF m_size;
    GoodieLook m_look;
};
