#pragma once

#include "platform/Clock.h"
#include "raster/Image.h"

#include <QObject>
#include <QTransform>
#include <optional>

/// Where an item lies in its layer: it is scaled and turned about its top-left corner, which stands at `position`.
struct ItemPlacement {
    QPointF position;
    double scale = 1;
    /// In degrees, clockwise.
    double rotation = 0;

    QTransform matrix() const;
    bool operator==(const ItemPlacement&) const = default;
};

/// An item's pixels, and where their top-left corner goes.
struct ItemPixels {
    Image image;
    QPoint at;
};

/// A text or a sticker that lies over a photo or a collage.
class FreeItem : public QObject {
    Q_OBJECT

public:
    static constexpr int fadeMs = 300;

    /// The item's box, before it is scaled and turned.
    virtual QSizeF size() const = 0;
    QRectF box() const { return {QPointF(), size()}; }

    const ItemPlacement& placement() const { return m_placement; }
    void setPlacement(const ItemPlacement& placement);
    /// The scale that the item takes when it is asked to lie like this.
    virtual double allowedScale(const ItemPlacement& wanted) const { return wanted.scale; }

    /// These four are in layer units.
    QPointF centre() const { return m_placement.matrix().map(box().center()); }
    QRectF bounds() const { return m_placement.matrix().mapRect(box()); }
    QRectF inkBounds() const { return m_placement.matrix().mapRect(ink()); }
    bool contains(QPointF point) const { return box().contains(m_placement.matrix().inverted().map(point)); }

    /// How far the item has faded in or out. Only the screen shows it.
    double alpha() const { return m_alpha; }
    void fadeIn();
    void fadeOut();
    /// The item is being deleted: it takes no press and is in no result.
    bool isLeaving() const { return m_isLeaving; }

    /// Draws the item afresh from its outlines, for the screen and the result alike. `toPixels` maps layer units to
    /// pixels. The image is null when nothing of the item comes near `wanted`.
    ItemPixels rendered(const QTransform& toPixels, std::optional<QRect> wanted = {}) const;

signals:
    void lookChanged();
    void placementChanged();
    void alphaChanged();

protected:
    /// What the drawing covers, in the item's own units.
    virtual QRectF ink() const { return box(); }
    /// How many pixels the drawing spreads beyond its ink. Here `toPixels` starts from the item's own units.
    virtual int spread([[maybe_unused]] const QTransform& toPixels) const { return 0; }
    virtual Image draw(const QTransform& toPixels, QSize pixels) const = 0;

private:
    void fade(double from, double to);

    ItemPlacement m_placement;
    double m_alpha = 1;
    bool m_isLeaving = false;
    Tween m_fade;
};
