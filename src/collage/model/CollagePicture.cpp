#include "collage/model/CollagePicture.h"

#include "collage/model/CollageBackground.h"
#include "collage/model/Template.h"
#include "raster/Blend.h"
#include "raster/Painting.h"
#include "raster/Resample.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void drawCell(Image& picture, const TemplateChild& cell) {
    const QRect area = cell.rect().toAlignedRect() & picture.rect();
    if (!cell.photo() || cell.photo()->pixels.isNull() || cell.rect().isEmpty() || area.isEmpty())
        return;
    const Image& photo = cell.photo()->pixels;
    const QRectF placed = cell.photoRect();
    const double toPixels = photo.width() / placed.width();
    const QRectF part((area.topLeft() - placed.topLeft()) * toPixels, QSizeF(area.size()) * toPixels);
    const Image mask = painted(area.size(), [&](QPainter& painter) {
        painter.fillPath(cell.outline().translated(-area.topLeft()), Qt::black);
    });
    draw(picture, masked(stretched(photo, area.size(), part), mask), {.at = area.topLeft()});
}

} // namespace

Image collagePicture(const Template& layout, const CollageBackground& background) {
    Image picture = background.drawGraphic(layout.properties().size());
    for (const TemplateChild& cell : layout.cells())
        drawCell(picture, cell);
    return picture;
}
