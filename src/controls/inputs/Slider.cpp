/*
 * Turns presses and drags into a value and the value into a thumb position. A press opens a hold
 * with its own value, moves update that value, and a release or lost grab ends it. While the hold
 * lasts the thumb follows it rather than the stored value, which is written during the drag or at
 * its end, depending on live dragging.
 */
#include "controls/inputs/Slider.h"

#include "controls/StageOf.h"
#include "raster/Rounding.h"

Slider::Slider(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setKeepMouseGrab(true);
    // The value is clamped to the range on reading, so a new range may change it without any
    // write.
    connect(this, &Slider::fromChanged, this, &Slider::valueChanged);
    connect(this, &Slider::toChanged, this, &Slider::valueChanged);
    connect(this, &Slider::valueChanged, this, &Slider::thumbChanged);
    connect(this, &Slider::trackXChanged, this, &Slider::thumbChanged);
    connect(this, &QQuickItem::widthChanged, this, &Slider::thumbChanged);
    connect(this, &QQuickItem::heightChanged, this, &Slider::thumbChanged);
}

void Slider::setValue(double value) {
    if (std::exchange(m_value, value) != value)
        emit valueChanged();
}

double Slider::thumbX() const {
    return roundHalfUp(exactThumbX());
}

QString Slider::valueText() const {
    // A step of 5 shows no decimals, 0.5 shows one, and 0.05 or no step shows two.
    const int decimals = m_stepSize >= 1 ? 0 : m_stepSize >= 0.1 ? 1 : 2;
    return QString::number(thumbValue(), 'f', decimals);
}

bool Slider::contains(const QPointF& point) const {
    return QRectF(0, 0, width(), height()).adjusted(m_trackX - m_overhang, 0, m_overhang, 0).contains(point);
}

void Slider::componentComplete() {
    QQuickItem::componentComplete();
    m_overhang = stageOf(*this).gLength().w(30);
    m_extraTravel = stageOf(*this).gLength().w(60);
    emit thumbChanged();
}

void Slider::mousePressEvent(QMouseEvent* event) {
    // Uses the unrounded thumb position. A press beside the thumb takes half its size as grip,
    // which centres the thumb under the finger.
    const double grip = event->position().x() - m_trackX - exactThumbX();
    const bool onThumb = grip >= 0 && grip <= height();
    m_hold = Hold{.grip = onThumb ? grip : height() / 2, .value = value()};
    emit thumbChanged();
    if (!onThumb)
        dragTo(event->position().x());
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
    dragTo(event->position().x());
}

double Slider::exactThumbX() const {
    // With range 0 to 100, travel 200 and overhang 10, value 25 lies at 50 - 10 = 40; `valueAt`
    // inverts this.
    return m_to > m_from ? (thumbValue() - m_from) / (m_to - m_from) * travel() - m_overhang : 0;
}

double Slider::valueAt(double thumbX) const {
    if (travel() <= 0)
        return m_from;
    const double value = m_from + (thumbX + m_overhang) / travel() * (m_to - m_from);
    // The upper end stays reachable when steps miss it: 0 to 10 in steps of 3 still gives 10.
    if (m_stepSize <= 0 || value >= m_to)
        return inRange(value);
    // Rounding to millionths drops the binary dust of fractional steps, which would keep 0 from being 0.
    const double snapped = m_from + roundHalfUp((value - m_from) / m_stepSize) * m_stepSize;
    return inRange(std::floor(snapped * 1e6 + 0.5) / 1e6);
}

void Slider::dragTo(double fingerX) {
    if (!m_hold)
        return;
    m_hold->value = valueAt(fingerX - m_trackX - m_hold->grip);
    emit thumbChanged();
    if (m_liveDragging)
        commit(thumbValue());
}

void Slider::commit(double value) {
    if (value == this->value())
        return;
    setValue(value);
    emit moved();
}

void Slider::letGo() {
    // Emptied first, so a second call for the same touch returns early and `changeEnd` is sent
    // once.
    const std::optional<Hold> hold = std::exchange(m_hold, std::nullopt);
    if (!hold)
        return;
    if (!m_liveDragging)
        commit(hold->value);
    emit thumbChanged();
    emit changeEnd();
}
