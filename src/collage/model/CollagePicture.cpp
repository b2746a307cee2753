#include "collage/model/CollagePicture.h"

#include "collage/model/CollageBackground.h"
#include "collage/model/Template.h"
#include "raster/Blend.h"
#include "raster/Painting.h"
#include "raster/Resample.h"

#include <QPainter>
#include <QPainterPath>

namespace {

bool isDrawn(const TemplateChild& cell, QRect area) {
    return cell.photo() && !cell.photo()->pixels.isNull() && !cell.rect().isEmpty() && !area.isEmpty();
}

/// The part of the photo that the cell's rectangle holds, over every pixel that the rectangle touches.
void drawCell(Image& photos, const TemplateChild& cell, QRect area) {
    const Image& photo = cell.photo()->pixels;
    const QRectF placed = cell.photoRect();
    const double toPixels = photo.width() / placed.width();
    const QRectF part((area.topLeft() - placed.topLeft()) * toPixels, QSizeF(area.size()) * toPixels);
    draw(photos, stretched(photo, area.size(), part), {.at = area.topLeft()});
}

} // namespace

// As on the screen, the photos are laid unmasked and then cut by one path of all their windows. Windows cut one by one
// would each leave part of a pixel where two cells meet within it, and the background would show through.
Image collagePicture(const Template& layout, const CollageBackground& background) {
    const QSize size = layout.properties().size();
    Image picture = background.drawGraphic(size);
    Image photos = Image::transparent(size);
    QPainterPath windows;
    windows.setFillRule(Qt::WindingFill);
    for (const TemplateChild& cell : layout.cells()) {
        const QRect area = cell.rect().toAlignedRect() & picture.rect();
        if (!isDrawn(cell, area))
            continue;
        drawCell(photos, cell, area);
        windows.addPath(cell.outline());
    }
    if (windows.isEmpty())
        return picture;
    const Image cut = painted(size, [&](QPainter& painter) { painter.fillPath(windows, Qt::black); });
    draw(picture, masked(photos, cut));
    return picture;
}
