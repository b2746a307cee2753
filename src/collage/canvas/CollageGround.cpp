/*
 * Draws the ground at the size asked for and, for the mat, cuts the photo windows out of a copy.
 * The uncut ground is cached, so a change of cells costs only the cutting.
 */
#include "collage/canvas/CollageGround.h"

#include "raster/Fill.h"
#include "raster/Resample.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int chequerSide = 32;
constexpr QRgb darkChequer = 0xFF2A3343;
constexpr QRgb lightChequer = 0xFF38404E;

Layer chequerboard(QSize canvas) {
    Image tile = Image::opaque({2 * chequerSide, 2 * chequerSide}, darkChequer);
    // The upper 32 rows are light on the left half, the lower 32 on the right, so the 64 pixel
    // tile repeats without a seam.
    for (int y = 0; y < tile.height(); ++y)
        std::fill_n(tile.writableRow(y) + (y < chequerSide ? 0 : chequerSide), chequerSide, lightChequer);
    return tiled(tile, canvas);
}

} // namespace

void CollageGround::componentComplete() {
    DrawnItem::componentComplete();
    connect(m_grid, &PhotoGrid::backgroundChanged, this, [this] {
        // The size alone cannot tell that the background has changed, so the cached picture has to
        // be dropped.
        m_ground = {};
        redraw();
    });
    if (m_isMat)
        connect(m_grid, &PhotoGrid::cellsChanged, this, &CollageGround::redraw);
}

QImage CollageGround::draw(QSize pixels) const {
    if (m_ground.size() != pixels)
        m_ground = ground(pixels);
    if (!m_isMat)
        return m_ground;

    // One path, since windows cut one by one would leave a thread between cells that touch.
    QPainterPath windows;
    // Where outlines overlap, the default odd-even rule would leave the shared part uncut.
    windows.setFillRule(Qt::WindingFill);
    for (const TemplateChild& cell : m_grid->layout().cells()) {
        // A cell that shows no photo gets no window and stays covered by the mat.
        if (cell.showsPhoto())
            windows.addPath(cell.outline());
    }
    QImage mat = m_ground.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&mat);
    painter.setRenderHint(QPainter::Antialiasing);
    // Painting now erases: only the alpha of the black fill counts, and smoothed edges become
    // partly transparent.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.setTransform(m_grid->scaleTo(pixels));
    painter.fillPath(windows, Qt::black);
    return mat;
}

QImage CollageGround::ground(QSize pixels) const {
    const CollageBackground& background = m_grid->background();
    const QSize canvas = m_grid->layout().properties().size();
    const Layer whole = background.transparent ? chequerboard(canvas) : background.drawGraphic(canvas);
    return Image(stretched(whole, pixels)).toQImage();
}
