#include "collage/canvas/CellGestures.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int snapMs = 300;
/// A mouse moves one axis at a time, so one stray step must not tear the photo out of a pan.
constexpr double pushToLift = 24;
/// Rounding must not count as a bare strip.
constexpr double tolerance = 1e-6;
/// A finger that pans drifts across as it goes. What it drifts by is not a heading for another cell while it is less
/// than this share of the way that the photo is taken along.
constexpr double driftPerPan = 0.25;

/// The travel that the photo could not take along an axis, less what a drift across a pan of `panned` may account for.
double lessDrift(double refused, double panned) {
    const double drift = driftPerPan * std::abs(panned);
    return refused > 0 ? std::max(0.0, refused - drift) : std::min(0.0, refused + drift);
}

bool covers(const QRectF& photo, const QRectF& cell) {
    return photo.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(cell);
}

QRectF between(const QRectF& from, const QRectF& to, double progress) {
    return {from.topLeft() + (to.topLeft() - from.topLeft()) * progress,
            from.size() + (to.size() - from.size()) * progress};
}

} // namespace

CellGestures::CellGestures(Template& layout) : m_template(layout) {
    connect(&layout, &Template::changed, this, [this] { m_snap.finish(); });
    connect(&layout, &Template::selectionChanged, this, [this] {
        m_loosePhoto = PhotoId::None;
        setPhase(Phase::Idle);
    });
}

QRectF CellGestures::shownRect(const TemplateChild& cell) const {
    return &cell == m_template.cellOf(m_loosePhoto) ? m_looseRect : cell.photoRect();
}

Image CellGestures::dragImage() const {
    return openedDragDrop() ? m_template.selectedItem()->photo()->pixels : Image();
}

void CellGestures::press(QPointF point) {
    const TemplateChild* cell = m_template.cellAt(point);
    m_pressed = cell && cell->showsPhoto() ? cell->photo()->id : PhotoId::None;
}

void CellGestures::onBitmapMove(QPointF pointer, QPointF step) {
    const TemplateChild* cell = holdPressed();
    if (!cell)
        return;
    m_pointer = pointer;
    if (m_phase == Phase::Pan) {
        // What the photo could not take of a step only counts toward the lift: added to a later step it would carry
        // the photo past its edge, even against the finger. It is kept per axis and with its sign, so that a drag
        // heading for another cell lifts whatever the photo does across it, and a wobble across a pan cancels out.
        // A steady drift across a long pan wears itself away instead.
        const TemplateChild::Pan pan = cell->panned(m_looseRect, step);
        const QPointF taken = pan.photo.topLeft() - m_looseRect.topLeft();
        const QPointF refused =
            QPointF(taken.x() != 0 ? 0 : m_refused.x(), taken.y() != 0 ? 0 : m_refused.y()) + pan.dropped;
        m_refused = QPointF(lessDrift(refused.x(), taken.y()), lessDrift(refused.y(), taken.x()));
        m_hasPanned = m_hasPanned || taken.x() != 0 || taken.y() != 0;
        m_looseRect = pan.photo;
        if (m_mayLift && m_refused.manhattanLength() > pushToLift)
            setPhase(Phase::Drag);
    }
    emit moved();
}

void CellGestures::panEnd() {
    if (m_phase != Phase::Pan && m_phase != Phase::Drag)
        return;
    const bool dropsOnCanvas = openedDragDrop() && QRectF({}, m_template.properties().size()).contains(m_pointer);
    const PhotoId photo = m_loosePhoto;
    const TemplateChild* target = dropsOnCanvas ? m_template.cellAt(m_pointer) : nullptr;
    // The steps of a drag that takes the photo to another cell were its way out, so its cell keeps what it remembered
    // before: a photo that arrives by a swap takes that, not the edge that this one was pulled to. A drag that comes
    // home, or ends where no cell takes it, moves no photo, and the pan made before it lifted stays like any other.
    const bool movesPhoto = target && target != m_template.cellOf(photo);
    snapBack(m_hasPanned && !movesPhoto ? &TemplateChild::endPan : nullptr);
    if (dropsOnCanvas)
        m_template.dropItem(photo, m_pointer);
}

void CellGestures::transformIt(double factor) {
    if (const TemplateChild* cell = hold(Phase::Pinch)) {
        m_looseRect = cell->pinched(m_looseRect, factor);
        emit moved();
    }
}

void CellGestures::transformEnd() {
    if (m_phase == Phase::Pinch)
        snapBack(&TemplateChild::endPinch);
}

// A press on another photo selects it, as a tap would, so that the finger moves what it touches.
const TemplateChild* CellGestures::holdPressed() {
    if (m_phase == Phase::Idle) {
        if (m_pressed == PhotoId::None)
            return nullptr;
        m_template.select(m_pressed);
    }
    return hold(Phase::Pan);
}

const TemplateChild* CellGestures::hold(Phase gesture) {
    const TemplateChild* cell = m_template.selectedItem();
    if (cell && m_phase == Phase::Idle) {
        // A gesture begun while the photo slides back goes on from where it is seen.
        m_snap.stop();
        m_looseRect = shownRect(*cell);
        m_loosePhoto = m_template.selectedPhoto();
        m_refused = {};
        m_hasPanned = false;
        m_mayLift = covers(m_looseRect, cell->rect());
        setPhase(gesture);
        emit began();
    }
    return cell;
}

void CellGestures::setPhase(Phase phase) {
    const bool wasDragging = openedDragDrop();
    m_phase = phase;
    if (openedDragDrop() != wasDragging)
        emit dragChanged();
}

// The cell takes its final placement at once: only what is seen takes time to follow.
void CellGestures::snapBack(void (TemplateChild::*settle)(const QRectF&)) {
    setPhase(Phase::Idle);
    if (settle)
        m_template.change(m_loosePhoto, [&](TemplateChild& cell) { (cell.*settle)(m_looseRect); });
    const auto step = [this, from = m_looseRect, to = m_template.selectedItem()->photoRect()](double progress) {
        m_looseRect = between(from, to, progress);
        if (progress == 1)
            m_loosePhoto = PhotoId::None;
        emit moved();
    };
    m_snap.start(snapMs, QEasingCurve::OutCubic, step);
}
