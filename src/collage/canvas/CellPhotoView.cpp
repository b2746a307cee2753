/*
 * Follows one cell of the grid and works out which part of its photo to draw, and where, redrawing
 * only when either changes.
 */
#include "collage/canvas/CellPhotoView.h"

void CellPhotoView::componentComplete() {
    TextureItem::componentComplete();
    connect(m_grid, &PhotoGrid::cellsChanged, this, &CellPhotoView::follow);
    connect(m_grid->gestures(), &CellGestures::moved, this, &CellPhotoView::follow);
    follow();
}

void CellPhotoView::follow() {
    const std::vector<TemplateChild>& cells = m_grid->layout().cells();
    // An index past the last cell gives no photo, which ends this method before the cell is
    // dereferenced.
    const TemplateChild* cell = std::cmp_less(m_index, cells.size()) ? &cells[m_index] : nullptr;
    const Image photo = cell && cell->photo() ? cell->photo()->pixels : Image();
    if (!photo.sharesPixelsWith(m_photo)) {
        m_photo = photo;
        setBitmap(photo.toQImage());
    }
    if (photo.isNull())
        return;

    const QRectF placed = m_grid->gestures()->shownRect(*cell);
    const QRectF seen = placed & cell->rect() & QRectF({}, m_grid->layerSize());
    setVisible(!seen.isEmpty());
    if (seen.isEmpty())
        return;
    // Photo pixels per design unit: a photo 2000 pixels wide placed 500 wide gives 4, so a view
    // starting 50 units in reads from pixel 200.
    const double toPixels = photo.width() / placed.width();
    const QRectF source((seen.topLeft() - placed.topLeft()) * toPixels, seen.size() * toPixels);
    const QRectF target = m_grid->scaleTo(m_grid->area().size()).mapRect(seen);
    if (source == m_source && target == m_target)
        return;
    m_source = source;
    m_target = target;
    update();
}
