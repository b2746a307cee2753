/*
 * Ties the item tools to the editor's canvas and history: the canvas gives the layer its size,
 * zoom and centre, and the history gives the display scale.
 */
#include "editor/EditorItems.h"

#include "core/Stage.h"
#include "editor/imageCanvas.h"
#include "photo/History.h"

// m_tools is declared last because it is handed *this, so the references and the offset are set
// before it is built.
EditorItems::EditorItems(const Services& services, ToolHost& host, const imageCanvas& canvas, const History& history)
    : m_canvas(canvas), m_history(history), m_beforePointPlus(50 * services.stage.gLength().iconWidthFactor),
      m_tools({ViewState::PhotoEditor, services, host}, *this) {
    QObject::connect(&canvas, &imageCanvas::moved, &m_tools, [this] { m_tools.layer().setZoom(m_canvas.zoom()); });
}

QSizeF EditorItems::layerSize() const {
    return m_canvas.imageOriginal().size();
}

QTransform EditorItems::scaleTo(QSizeF picture) const {
    const double scale = m_history.displayFit().scaleOf(picture.toSize());
    return QTransform::fromScale(scale, scale);
}

ItemPlacement EditorItems::placeText(QSizeF size) {
    return {.position = centred(size)};
}

QPointF EditorItems::placeGoodie(QSizeF size) {
    // The sign flips at each call: with a factor of 1, stickers land at +50, -50, +50 from the
    // middle.
    const double offset = std::exchange(m_beforePointPlus, -m_beforePointPlus);
    return centred(size) + QPointF(offset, offset);
}

QPointF EditorItems::centred(QSizeF size) const {
    return m_canvas.getCenter() - QPointF(size.width(), size.height()) / 2;
}
