/*
 * Draws an act by weight, notes it, carries it out on the journey and then waits for a random
 * while. All choices come from one generator, so adding, dropping or reordering a draw changes
 * everything that a seed does afterwards. Points are drawn either from the whole screen or from
 * the controls in view, and both ways keep off the device's path strip. The log holds the latest
 * acts for a failure message.
 */
#include "journeys/monkey/Monkey.h"

#include "support/Journey.h"
#include "support/Scene.h"

namespace {

QString textOf(QPointF point) {
    return QString("(%1, %2)").arg(qRound(point.x())).arg(qRound(point.y()));
}

} // namespace

Monkey::Monkey(Journey& journey, unsigned seed, QStringList photos)
    : m_journey(journey), m_random(seed), m_photos(std::move(photos)) {}

void Monkey::act() {
    static constexpr std::array acts{
        &Monkey::tapControl, &Monkey::tapAnywhere, &Monkey::drag,     &Monkey::dragAcrossBackKey, &Monkey::pinch,
        &Monkey::type,       &Monkey::back,        &Monkey::handOver, &Monkey::changeFaults};
    // Weights belong to the acts by position and add up to 990. A control is tapped in about 57 %
    // of the acts, and a photo is handed over about once in 330.
    std::discrete_distribution<size_t> weights{560, 170, 140, 8, 30, 30, 45, 3, 4};
    (this->*acts.at(weights(m_random)))();

    static constexpr std::array longestPauses{20, 120, 450, 900};
    // The upper limit is drawn first and then the pause below it, so short pauses are much more
    // frequent than long ones.
    const int pause = below(longestPauses.at(below(longestPauses.size())));
    // Relies on each act having noted itself exactly once; otherwise the pause would be added to
    // an older line.
    m_log.last() += QString(", then %1 ms").arg(pause);
    m_journey.wait(pause);
}

void Monkey::tapControl() {
    const QPointF point = anyControl();
    // Noted before the tap, so that the log names the act even if the tap is what fails.
    note("tap " + textOf(point));
    m_journey.tapAtOnce(point);
}

void Monkey::tapAnywhere() {
    const QPointF point = anyPoint();
    note("tap " + textOf(point));
    m_journey.tapAtOnce(point);
}

void Monkey::drag() {
    const QPointF from = below(2) ? anyPoint() : anyControl();
    const QPointF to = anyPoint();
    note("drag " + textOf(from) + " to " + textOf(to));
    m_journey.press(from);
    m_journey.moveTo(to, below(120));
    m_journey.release();
}

void Monkey::dragAcrossBackKey() {
    const QPointF from = anyPoint();
    note("drag from " + textOf(from) + " across the back key");
    m_journey.press(from);
    m_journey.moveTo(anyPoint(), 48);
    // The key comes while the pointer is still down, so whatever it closes may be holding the
    // drag.
    m_journey.pressKey(Qt::Key_Escape);
    m_journey.moveTo(anyPoint(), below(500));
    m_journey.release();
}

void Monkey::pinch() {
    const QPointF centre = anyPoint();
    note("pinch at " + textOf(centre));
    // Starts between 10 and 309 and ends between 0 and 599, so pinches go both inwards and
    // outwards.
    const int from = 10 + below(300);
    m_journey.pinchAtOnce(centre, from, below(600));
}

void Monkey::type() {
    static const QStringList texts{"a", " ", "<b>&", "../", "ß", "Ж", "語", "😀", "bob@example.org", "#tag"};
    static constexpr std::array keys{Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Space};
    note("type");
    // Two times in three it is a text, sent as a single key event even when it has several
    // characters.
    if (below(3) > 0)
        m_journey.pressKey(Qt::Key_unknown, texts.at(below(texts.size())));
    else
        m_journey.pressKey(keys.at(below(keys.size())));
}

void Monkey::back() {
    note("back");
    m_journey.pressKey(Qt::Key_Escape);
}

void Monkey::handOver() {
    // The index may be one past the end, for which value() gives an empty path. With seven photos,
    // one time in eight nothing is handed over.
    const QString path = m_photos.value(below(m_photos.size() + 1));
    note("hand over " + path);
    emit m_journey.device().invoke(path.isEmpty() ? QStringList() : QStringList{"zolvani://imagepath=" + path});
}

void Monkey::changeFaults() {
    static const QStringList calls{"openGallery",       "getOriginalImage", "saveBitmapData", "openPicker",
                                   "initOriginalImage", "SaveImage",        "displayCamera",  "openCamera"};
    // Cleared first, so that no more than one call fails at a time.
    m_journey.device().faults.clear();
    // Draws from three times the list's length. Eight of the 24 numbers hit a call, and the others
    // give an empty name, which leaves the listed calls working.
    const QString call = calls.value(below(3 * calls.size()));
    note("failing call: " + call);
    m_journey.device().faults.insert(call, TestDevice::Fault::Error);
}

// Gives 0 to limit - 1. The limit must be above 0, since the remainder by zero is undefined.
int Monkey::below(qsizetype limit) {
    return static_cast<int>(m_random() % limit);
}

QPointF Monkey::anyPoint() {
    const PublicVarsList& screen = m_journey.stage().gLength();
    QPointF point;
    // Draws again until the point is allowed, so the strip must never cover the whole screen.
    do {
        point.setX(below(screen.applicationWidth));
        point.setY(below(screen.applicationHeight));
    } while (isOffLimits(point));
    return point;
}

QPointF Monkey::anyControl() {
    const Stage& stage = m_journey.stage();
    QList<QPointF> points;
    for (const QQuickItem* item : Scene::touchableItems(stage)) {
        if (!item->isEnabled() || item->acceptedMouseButtons() == Qt::NoButton || item->inherits("QQuickText"))
            continue;
        // The middle of what shows, not of the item, which may be partly scrolled away.
        if (const QRectF part = Scene::visiblePartOf(stage, *item); !part.isEmpty())
            points.append(part.center());
    }
    const QPointF point = points.isEmpty() ? anyPoint() : points.at(below(points.size()));
    return isOffLimits(point) ? anyPoint() : point;
}

// The device's path strip leads out of the journey's private folders.
bool Monkey::isOffLimits(QPointF point) const {
    const QQuickItem* strip = m_journey.stage().showsDeviceScreen() ? m_journey.find("devicePath") : nullptr;
    // One unit wider on each side, so that a point on the very edge counts as on the strip.
    return strip && m_journey.boundsOf(*strip).adjusted(-1, -1, 1, 1).contains(point);
}

void Monkey::note(const QString& act) {
    // More than the 50 events of a burst, so a failure's log reaches back to the start of its
    // burst.
    constexpr int kept = 60;
    if (m_log.size() == kept)
        m_log.removeFirst();
    m_log.append(act);
}
