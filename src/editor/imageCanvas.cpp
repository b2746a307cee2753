/*
 * Keeps the picture's area and placement and moves both for gestures, new images and layout
 * changes. Gestures run from beginTransform through transform to endTransform, which starts a
 * snap-back into bounds. Layout changes return a step for the caller's tween to run; it captures
 * its start when made, so it should be run before anything else moves the canvas. Placement
 * changes go through place(), which notifies QML.
 */
#include "editor/imageCanvas.h"

#include "core/PublicVarsList.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int snapBackMs = 300;

Placement fitted(QSizeF picture, QSizeF area) {
    return Placement::centred(picture, area, Placement::minScale(picture, area));
}

Placement enlarged(QSizeF picture, QSizeF area) {
    return Placement::centred(picture, area, Placement::fillScale(picture, area));
}

} // namespace

imageCanvas::imageCanvas(const PublicVarsList& gLength)
    : m_area(0, gLength.topMenuHeight, gLength.applicationWidth, gLength.imageCanvasWithTopMenuHeight) {}

void imageCanvas::setImageOriginal(const Image& image) {
    // Compared with the laid-out size, not the last image's, so one-pixel differences cannot add
    // up: after 800x600, 801x600 keeps the layout at 800x600, and a following 802x600 counts as
    // resized.
    const bool isRecut = !m_laidOut.isEmpty() && !image.isNull() && std::abs(image.width() - m_laidOut.width()) <= 1 &&
                         std::abs(image.height() - m_laidOut.height()) <= 1;
    const bool isResized = !isRecut && image.size() != m_laidOut;
    // The snap-back reads the laid-out size at each step, so it has to end before that size
    // changes.
    if (isResized)
        settle();
    m_imageOriginal = image;
    if (!isRecut)
        m_laidOut = image.size();
    emit sourceChanged();
    // At zoom 1 the picture is centred again; at another zoom a recut image keeps its placement
    // and a resized one is brought into bounds.
    if (zoom() == 1)
        place(Placement::centred(pictureSize(), m_area.size(), 1));
    else if (isResized)
        place(m_placement.bounded(pictureSize(), m_area.size()));
}

void imageCanvas::disposeData() {
    // Stopped, not finished, since its end position is about to be discarded.
    m_snapBack.stop();
    m_placement = {};
    setImageOriginal({});
}

void imageCanvas::showPainting(const Image& painting) {
    m_painting = painting;
    emit sourceChanged();
}

void imageCanvas::setPictureVisible(bool visible) {
    m_isPictureVisible = visible;
    emit modeChanged();
}

void imageCanvas::setToolLayer(const HostedView& layer) {
    m_toolLayer = layer;
    emit modeChanged();
}

QPointF imageCanvas::getCenter() const {
    return toPicture(QPointF(m_area.width(), m_area.height()) / 2);
}

void imageCanvas::disposeTransformGestureEvents() {
    m_takesGestures = false;
    m_snapBack.stop();
    m_smoothing = true;
    place(Placement::centred(pictureSize(), m_area.size(), 1));
}

void imageCanvas::beginTransform() {
    if (!m_takesGestures)
        return;
    // Stopping leaves the picture where the user caught it, where finishing would make it jump.
    m_snapBack.stop();
    m_smoothing = false;
    // From here the zoom counts as the user's, so leaving full screen keeps it within bounds
    // instead of refitting.
    m_isEnlarged = false;
}

void imageCanvas::transform(QPointF offset, double scale, QPointF centre) {
    if (m_takesGestures)
        place(m_placement.pinched(offset, scale, centre, pictureSize()));
}

void imageCanvas::endTransform() {
    m_smoothing = true;
    emit moved();
    // The bounds are worked out at each step, so a change of area during the snap-back is
    // followed.
    m_snapBack.start(snapBackMs, QEasingCurve::OutCubic, [this, from = m_placement](double progress) {
        place(Placement::between(from, from.bounded(pictureSize(), m_area.size()), progress));
    });
}

Tween::Step imageCanvas::moveTo(double y, double height) {
    settle();
    // An empty target changes the area and leaves the user's zoomed placement alone.
    return stepTowards({0, y, m_area.width(), height}, zoom() > 1 ? Target() : fitted);
}

Tween::Step imageCanvas::expandTo(double height) {
    settle();
    // Without a painting, or with a zoom above 1, nothing is enlarged; shrinkTo accepts a greater
    // height as well.
    if (zoom() > 1 || !isPainting())
        return shrinkTo(height);
    m_isEnlarged = true;
    return stepTowards({0, m_area.y(), m_area.width(), height}, enlarged);
}

Tween::Step imageCanvas::shrinkTo(double height) {
    settle();
    // The exchange comes first so that the flag is cleared whatever the zoom is.
    const bool isUsersZoom = !std::exchange(m_isEnlarged, false) && zoom() > 1;
    // Binds a copy of the present placement, so each step bounds the same start and not the moving
    // one.
    const Target bounded = std::bind_front(&Placement::bounded, m_placement);
    return stepTowards({0, m_area.y(), m_area.width(), height}, isUsersZoom ? bounded : fitted);
}

// The target is asked at every step, because a preview of another size may arrive meanwhile.
Tween::Step imageCanvas::stepTowards(QRectF area, Target target) {
    return [this, area, target = std::move(target), fromArea = m_area, from = m_placement](double progress) {
        m_area.moveTop(std::lerp(fromArea.y(), area.y(), progress));
        m_area.setHeight(std::lerp(fromArea.height(), area.height(), progress));
        // Smoothing is off while the picture is being rescaled and returns with the last step.
        m_smoothing = !target || progress == 1;
        place(target ? Placement::between(from, target(pictureSize(), area.size()), progress) : m_placement);
    };
}

void imageCanvas::place(const Placement& placement) {
    m_placement = placement;
    emit moved();
}
