/*
 * Keeps a display-size painting as a photo, its edited version and a mask of one byte per pixel,
 * where 255 shows the top layer alone and 0 the bottom one. Taps and strokes become squares that
 * all go through dab, which changes the mask there and mixes just that part of `m_shown` anew. The
 * flash-spot fix leaves the mask alone and collects its stamps in `m_patches`. For the full-size
 * result the edit is run or passed in at that size, and the mask or the patches are stretched over
 * it.
 */
#include "editor/paint/PaintingCanvas.h"

#include "raster/Blend.h"
#include "raster/Blur.h"
#include "raster/Fill.h"
#include "raster/Geometry.h"
#include "raster/Resample.h"
#include "raster/Rounding.h"

namespace {

constexpr int opaque = 255;
constexpr Blur maskFeather{.x = 4, .y = 4, .passes = 2};

// The values after the size are the alpha at the centre and at the rim. The slider's strength
// counts only for modes not named here, among them the empty mode of an effect.
Brush::Shape brushShapeOf(const QString& paintingMode, double size, double strength) {
    if (paintingMode == "redeye")
        return {size, 1, 1};
    if (paintingMode == "eyecolor")
        return {size, 1, 0};
    if (paintingMode == "lipstick" || paintingMode == "skincolor" || paintingMode == "blush")
        return {size, 0.5, 0};
    if (paintingMode == "wrinkles" || paintingMode == "teethwhiten" || paintingMode == "blemishfix")
        return {size, 0.8, 0};
    return {size, strength, 0};
}

/// What was painted on the picture, laid over the photo that it shows, `scale` of whose pixels stand for one of the
/// picture's. The ratio of their sides would lay it a little larger where the fit cut the picture's sides short.
Layer onPhoto(const Layer& painted, QSize photo, double scale) {
    return stretched(painted, photo, QRectF(0, 0, photo.width() / scale, photo.height() / scale));
}

Layer onWhite(const Layer& layer, QSize size) {
    return blended(solid(size, 0xFFFFFF), layer);
}

// Adding half the divisor rounds to the nearest value: 10 over 0 at a share of 141 is 5.53 and
// gives 6, where plain division would give 5.
QRgb mixed(QRgb bottom, QRgb top, int topShare) {
    const auto mix = [topShare](int below, int above) {
        return (below * (opaque - topShare) + above * topShare + opaque / 2) / opaque;
    };
    return qRgb(mix(qRed(bottom), qRed(top)), mix(qGreen(bottom), qGreen(top)), mix(qBlue(bottom), qBlue(top)));
}

template <class Visit>
void forEachPixel(const QRect& area, const Visit& visit) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            visit(QPoint(x, y));
    }
}

} // namespace

// A full mask lets the photo alone show at first. `m_shown` can copy `m_reference` because that
// member is declared before it.
PaintingCanvas::PaintingCanvas(const Image& photo, const Image& effect)
    : m_reference(flattened(photo)), m_mask(size_t{1} * photo.width() * photo.height(), opaque), m_shown(m_reference) {
    setEffect(effect);
}

// The photo stands in as its own effect until touchUpCall puts the edited version there. The mode
// has to be set before that, since both isFlashSpot and the run depend on it.
PaintingCanvas::PaintingCanvas(const Image& photo, QString paintingMode, const TouchUpActions::Settings& settings)
    : PaintingCanvas(photo, photo) {
    m_paintingMode = std::move(paintingMode);
    if (isFlashSpot())
        m_patches = Image::transparent(photo.size());
    touchUpCall(settings);
}

void PaintingCanvas::setEffect(const Image& effect) {
    m_edited = onWhite(effect, m_reference.size());
    repaint(m_shown.rect());
}

// Each run starts from the untouched photo, so changes of strength do not pile up. For the
// flash-spot fix the settings are just stored: later stamps use them, and those already made stay
// as they are.
void PaintingCanvas::touchUpCall(const TouchUpActions::Settings& settings) {
    m_settings = settings;
    if (!isFlashSpot())
        setEffect(TouchUpActions::run(m_paintingMode, m_reference, settings));
}

void PaintingCanvas::reverseImages() {
    m_isEffectedTop = !m_isEffectedTop;
    repaint(m_shown.rect());
}

void PaintingCanvas::createBrush(double size, double strength) {
    const Brush::Shape shape = brushShapeOf(m_paintingMode, std::max(1.0, size), strength);
    // This is called for every point of a stroke. An equal shape must keep the old brush, because
    // a new one would forget where the stroke stands and the distance since its last dab.
    if (shape != m_brush.shape())
        m_brush = Brush(shape);
}

void PaintingCanvas::tap(QPointF point) {
    if (QRectF(m_shown.rect()).contains(point))
        dab(m_brush.squareAround(point));
}

void PaintingCanvas::paint(QPointF point) {
    const double half = m_brush.shape().size / 2;
    const QRectF reach = QRectF(m_shown.rect()).adjusted(0, 0, half, half);
    // The flash-spot fix is laid on by taps, so its strokes do something only while erasing.
    if (!reach.contains(point) || (isFlashSpot() && !m_isErase))
        return;
    for (const QRect& square : m_brush.strokeTo(point))
        dab(square);
}

void PaintingCanvas::endpainting() {
    if (const std::optional<QRect> last = m_brush.endStroke())
        dab(*last);
}

Image PaintingCanvas::composeEffect(const Image& photo, const Image& effect, double scale) const {
    // The blur comes after the stretching, so the feather is measured in the photo's pixels and
    // also softens the steps of the enlarged mask.
    const Image mask = blurAlpha(onPhoto(maskLayer(), photo.size(), scale), maskFeather);
    const Layer top = onWhite(m_isEffectedTop ? effect : photo, photo.size());
    const Layer bottom = onWhite(m_isEffectedTop ? photo : effect, photo.size());
    return blended(bottom, masked(top, mask));
}

Image PaintingCanvas::composeTouchUp(const Image& photo, double scale) const {
    const Image flat = flattened(photo);
    // The fix is not run again at full size; the patches are enlarged, and darken mode lets them
    // change the photo only where they are darker.
    if (isFlashSpot())
        return blended(flat, onPhoto(m_patches, photo.size(), scale), {.mode = Blend::Darken});
    // The scale goes into a copy, so the settings for the display-size runs stay as they are.
    TouchUpActions::Settings settings = m_settings;
    settings.scale = scale;
    return composeEffect(flat, TouchUpActions::run(m_paintingMode, flat, settings), scale);
}

bool PaintingCanvas::isFlashSpot() const {
    return m_paintingMode == "flashspot";
}

void PaintingCanvas::dab(const QRect& square) {
    // Near an edge the square hangs over the picture. The clipped part bounds the pixel access,
    // while places in the brush still count from the whole square's corner, or the dab would
    // shift.
    const QRect touched = square & m_shown.rect();
    if (touched.isEmpty())
        return;
    if (isFlashSpot()) {
        m_isErase ? erasePatches(square) : stamp(square);
        draw(m_shown, blended(window(m_reference, touched), window(m_patches, touched)), {.at = touched.topLeft()});
        return;
    }
    forEachPixel(touched, [&](QPoint pixel) {
        std::uint8_t& share = m_mask[pixel.y() * m_shown.width() + pixel.x()];
        const QPoint inBrush = pixel - square.topLeft();
        // Painting takes away a part of what is left: at alpha 0.8 a share of 255 falls to 51, and
        // a second dab brings it to 10. Erasing goes back towards 255 by the disc's coverage,
        // without the soft alpha. Both factors lie between 0 and 1, so the result fits the byte.
        const double change =
            m_isErase ? (opaque - share) * m_brush.coverage(inBrush) : -share * m_brush.alpha(inBrush);
        share = static_cast<std::uint8_t>(roundHalfUp(share + change));
    });
    repaint(touched);
}

void PaintingCanvas::stamp(const QRect& square) {
    // The patch comes from the photo and not from `m_shown`, so overlapping stamps do not correct
    // a spot twice.
    const Image patch = window(m_reference, square);
    draw(m_patches, TouchUpActions::run(m_paintingMode, patch, m_settings), {.at = square.topLeft()});
}

void PaintingCanvas::erasePatches(const QRect& square) {
    Image disc = Image::transparent(square.size());
    forEachPixel(disc.rect(), [&](QPoint pixel) {
        disc.setPixel(pixel.x(), pixel.y(), qRgba(0, 0, 0, roundHalfUp(opaque * m_brush.coverage(pixel))));
    });
    draw(m_patches, disc, {.mode = Blend::Erase, .at = square.topLeft()});
}

// The area must lie inside the picture, as neither the rows nor the mask index is checked here.
void PaintingCanvas::repaint(const QRect& area) {
    const Image& top = m_isEffectedTop ? m_edited : m_reference;
    const Image& bottom = m_isEffectedTop ? m_reference : m_edited;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* row = m_shown.writableRow(y);
        for (int x = area.left(); x <= area.right(); ++x)
            row[x] = mixed(bottom.pixel(x, y), top.pixel(x, y), m_mask[y * m_shown.width() + x]);
    }
}

// The rows are read from the mask through `this`, so the layer must not outlive the canvas.
Layer PaintingCanvas::maskLayer() const {
    const int width = m_shown.width();
    return {m_shown.size(), Image::Kind::Transparent, [this, width](int y, QRgb* row) {
                for (int x = 0; x < width; ++x)
                    row[x] = qRgba(0, 0, 0, m_mask[y * width + x]);
                return row;
            }};
}
