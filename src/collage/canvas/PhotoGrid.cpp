/*
 * Holds the canvas's layout, background, photos and items, and works out its zoom and place on the
 * screen. A new layout goes through Relayout and a change of the bars through moveFor; both set
 * the zoom, pass it to the item layer and then signal the views. Requests for the finished picture
 * queue up until neither the intake nor the photos are busy, and busyChanged sets off the answer.
 */
#include "collage/canvas/PhotoGrid.h"

#include "collage/model/CollagePicture.h"
#include "core/Stage.h"
#include "platform/Device.h"
#include "raster/Rounding.h"

#include <QRandomGenerator>

namespace {

/// What the canvas leaves free of its area, in screen pixels.
constexpr QSize fitMargins(10, 20);

} // namespace

PhotoGrid::PhotoGrid(const Services& services, ToolHost& host, const TemplatePreset& preset)
    : m_services(services), m_template(preset), m_topHeight(services.stage.gLength().topMenuHeight),
      m_photos(m_template, {services.device.folders(), services.device.profile().platform}),
      m_intake(services, m_photos), m_photoOptionsMenu(services, *this),
      m_items({ViewState::Collage, services, host}, *this) {
    connect(&m_template, &Template::changed, this, &PhotoGrid::cellsChanged);
    connect(&m_photos, &CellPhotos::loadingChanged, this, &PhotoGrid::busyChanged);
    connect(&m_intake, &PhotoIntake::fetchingChanged, this, &PhotoGrid::busyChanged);
    connect(this, &PhotoGrid::busyChanged, this, &PhotoGrid::answerPictureRequests);
    // A press on an item ends the cell's selection with its callout at once, which moves nothing under the finger. A
    // photo that another finger holds would leave that finger, so then the selection ends when the item's finger lifts.
    connect(&m_items, &ItemTools::itemPressed, this, [this] {
        if (!m_gestures.holdsPhoto())
            m_template.select(PhotoId::None);
    });
    for (const auto pressed : {&ItemTools::textPressed, &ItemTools::goodiePressed})
        connect(&m_items, pressed, this, [this] { m_template.select(PhotoId::None); });
    // Replaces the initial zoom of 1 with one that fits the preset, once the item layer exists to
    // be told.
    Relayout();
}

void PhotoGrid::LoadTemplate(const TemplatePreset& preset) {
    m_template.createTemplate(preset);
    Relayout();
}

void PhotoGrid::changeColor(const CollageBackground& background) {
    m_background = background;
    emit backgroundChanged();
}

void PhotoGrid::clearAll() {
    m_template.clearAll();
    changeColor({});
    m_items.layer().clearFreeItem();
    m_intake.stop();
    m_photos.clearAll();
}

void PhotoGrid::getBitmapData(const Reply<Image>& reply) {
    m_pictureRequests.push_back(reply);
    // With nothing on its way the reply is called before this method returns.
    answerPictureRequests();
}

// On whole pixels, so that the edges of canvas and cells stay sharp.
QRectF PhotoGrid::area() const {
    const PublicVarsList& gLength = m_services.stage.gLength();
    const QSize shown = (layerSize() * m_zoom).toSize();
    // Centred across the full width, but down only in what the bars and the margin leave: a height
    // of 1920 with bars of 320 and a canvas shown 500 high gives (1920 - 320 - 20 - 500) / 2 =
    // 540.
    return {QPoint(roundHalfUp((gLength.applicationWidth - shown.width()) / 2.0),
                   roundHalfUp((gLength.applicationHeight - m_topHeight - fitMargins.height() - shown.height()) / 2)),
            shown};
}

QTransform PhotoGrid::scaleTo(QSizeF picture) const {
    return QTransform::fromScale(picture.width() / layerSize().width(), picture.height() / layerSize().height());
}

Tween::Step PhotoGrid::moveFor(double topHeight) {
    // The starting height is taken now, so a step made in the middle of another movement goes on
    // from the height reached.
    return [this, from = m_topHeight, topHeight](double progress) {
        m_topHeight = std::lerp(from, topHeight, progress);
        const double zoom = zoomForRoom();
        // Stores the new zoom and compares the old one with it. While the zoom stays the same the
        // canvas only shifts, and the cells, measured from its corner, need no update.
        if (std::exchange(m_zoom, zoom) == zoom) {
            emit areaChanged();
            return;
        }
        m_items.layer().setZoom(m_zoom);
        emit areaChanged();
        emit cellsChanged();
    };
}

QList<CellLook> PhotoGrid::cells() const {
    QList<CellLook> looks;
    for (const TemplateChild& cell : m_template.cells())
        looks.append(lookOf(cell));
    return looks;
}

CellLook PhotoGrid::selectedCell() const {
    const TemplateChild* cell = m_template.selectedItem();
    return cell ? lookOf(*cell) : CellLook();
}

void PhotoGrid::tap(QPointF point) {
    const TemplateChild* cell = m_template.cellAt(point);
    if (!cell)
        return;
    if (cell == m_template.selectedItem())
        m_photoOptionsMenu.toggle();
    else if (cell->showsPhoto())
        m_template.select(cell->photo()->id);
    else if (!cell->photo())
        m_intake.openCustomGallery(m_template.getEmptyChildCount());
}

void PhotoGrid::hideHandles() {
    m_items.layer().transformTool()->onROut();
}

void PhotoGrid::putControlsAway() {
    hideHandles();
    m_photoOptionsMenu.closeButtonBar();
}

ItemPlacement PhotoGrid::placeText(QSizeF) {
    return {.position = {layerSize().width() / 4, layerSize().height() / 4}, .scale = m_items.layer().enlargement()};
}

// Screen pixels serve as canvas units here, which scatters new stickers over the upper left of a reduced canvas.
QPointF PhotoGrid::placeGoodie(QSizeF) {
    const auto scatter = [](double start, double end) {
        // The end is the canvas's width or height, not its far edge. With a start of 100 and a
        // width of 880 the result lies between the two; with 400 and 280 it would fall short of
        // the canvas, and max holds it at 400.
        return std::max(start, std::lerp(start, end, QRandomGenerator::global()->generateDouble()));
    };
    const QRectF shown = area();
    return {scatter(shown.x(), shown.width()), scatter(shown.y(), shown.height())};
}

CellLook PhotoGrid::lookOf(const TemplateChild& cell) const {
    // A cell may reach past the canvas, so only the part on it is reported.
    const QRectF onCanvas = cell.rect() & QRectF({}, layerSize());
    return {scaleTo(area().size()).mapRect(onCanvas), cell.cornerRadius() * m_zoom, !cell.showsPhoto()};
}

double PhotoGrid::zoomActualOrFit() const {
    const PublicVarsList& gLength = m_services.stage.gLength();
    const QSizeF room = QSize(gLength.applicationWidth, gLength.displaySizeMaxH) - fitMargins;
    const double fit = std::min(room.width() / layerSize().width(), room.height() / layerSize().height());
    // Rounded to whole hundredths and never enlarged: a room of 1060 by 1200 for a canvas of 1600
    // by 1600 gives 0.6625, which becomes 0.66.
    return std::min(1.0, roundHalfUp(100 * fit) / 100.0);
}

// A tall panel leaves less room than the fit was made for: the whole canvas still shows, reduced, above it, with a
// margin at its top too.
double PhotoGrid::zoomForRoom() const {
    // With a height of 1920 and bars of 900 there remain 980 after both margins. A canvas 1400
    // high then shows at 0.7, even if its fit is 0.8.
    const double room = m_services.stage.gLength().applicationHeight - m_topHeight - 2 * fitMargins.height();
    return std::min(m_fitZoom, room / layerSize().height());
}

void PhotoGrid::Relayout() {
    // Comes first because zoomForRoom is capped by it. The height of the bars is kept, so a layout
    // loaded while a panel is open fits the room above that panel.
    m_fitZoom = zoomActualOrFit();
    m_zoom = zoomForRoom();
    m_items.layer().setZoom(m_zoom);
    emit areaChanged();
    emit cellsChanged();
}

void PhotoGrid::answerPictureRequests() {
    if (isBusy() || m_pictureRequests.empty())
        return;
    m_template.select(PhotoId::None);
    Image picture;
    try {
        picture = collagePicture(m_template, m_background);
        m_items.paintInto(picture);
    } catch (const std::bad_alloc&) {
        // Running out of memory drops even a half-painted picture, and the requests are still
        // answered, with an empty image that the receiver has to expect.
        picture = {};
    }
    // The queue is emptied before the first reply runs, so a reply that asks for another picture
    // adds to a fresh list and not to the one being walked. All waiting requests share this one
    // picture.
    for (const Reply<Image>& reply : std::exchange(m_pictureRequests, {}))
        reply(picture);
}
