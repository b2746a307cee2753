/*
 * Plays a user at a stage: it finds items by name, scrolls to them and sends touch, mouse, wheel
 * and key events through Qt's window system interface. Time is virtual. The clock is held on
 * construction and moves on in wait(), which also runs animations, background work and events, so
 * every gesture is built from events with waits between them. drive() must come first, because the
 * other methods use the stage and pointer that it stores. Methods ending in AtOnce leave out the
 * settle() that their plain counterparts add.
 */
#include "support/StageDriver.h"

#include "platform/Clock.h"
#include "support/Scene.h"

#include <QAnimationDriver>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QThread>
#include <QThreadPool>
#include <QtTest/qtesttouch.h>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

/// Makes flicks and decorative animations follow the held clock.
class SteppedAnimations : public QAnimationDriver {
public:
    qint64 elapsed() const override { return Clock::now() - m_start; }

protected:
    void start() override {
        // Set before the base class starts, so that elapsed() counts from zero for this run.
        m_start = Clock::now();
        QAnimationDriver::start();
    }

private:
    qint64 m_start = 0;
};

namespace {

using System = QWindowSystemInterface;

constexpr int frameMs = 16;

void failOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Debug and info messages are dropped. Of the rest, those that mention a QML file fail the
    // test and the others go to the error stream.
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    if (message.contains(".qml") || QString(context.file).endsWith(".qml"))
        ADD_FAILURE() << qPrintable(message);
    else
        std::cerr << qPrintable(message) << '\n';
}

const QPointingDevice* touchScreen() {
    // Created once and shared by all drivers in the process, so that the events of one gesture
    // come from the same device.
    static const QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// The items come front to back, so of several with the same name the frontmost wins. One that is
// clipped away entirely is passed over.
QQuickItem* firstNamed(const Stage& stage, const QList<QQuickItem*>& items, const QString& name) {
    const auto match = std::ranges::find_if(items, [&](const QQuickItem* item) {
        return Scene::namesOf(*item).contains(name) && !Scene::visiblePartOf(stage, *item).isEmpty();
    });
    return match == items.end() ? nullptr : *match;
}

// Lists the names that could have been touched instead, to make a failed search readable.
std::runtime_error missing(const Stage& stage, const QString& name) {
    QStringList names;
    for (const QQuickItem* item : Scene::touchableItems(stage))
        names += Scene::namesOf(*item);
    names.removeDuplicates();
    return std::runtime_error(qPrintable(QString("\"%1\" is not within reach. Input is %2; in front: %3")
                                             .arg(name, stage.isInputEnabled() ? "on" : "off", names.join(" | "))));
}

} // namespace

StageDriver::StageDriver()
    : m_animations(std::make_unique<SteppedAnimations>()), m_earlierHandler(qInstallMessageHandler(failOnQmlWarning)) {
    // From here on time stands still except where wait() advances it.
    Clock::hold();
    m_animations->install();
}

StageDriver::~StageDriver() {
    qInstallMessageHandler(m_earlierHandler);
}

void StageDriver::drive(Stage& stage, Pointer pointer) {
    m_stage = &stage;
    m_pointer = pointer;
    stage.window().show();
    stage.window().requestActivate();
    wait(0);
}

void StageDriver::wait(int ms) {
    // The body runs at least once, so wait(0) handles pending events without moving the clock.
    // wait(40) takes steps of 16, 16 and 8.
    do {
        const int step = std::min(ms, frameMs);
        Clock::advance(step);
        if (m_animations->isRunning())
            m_animations->advance();
        // Background work takes no virtual time, so that a slow machine sees what a fast one does.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        // processEvents() does not carry out a deleteLater() made outside an event loop, so those
        // deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ms -= step;
    } while (ms > 0);
}

bool StageDriver::eventually(const std::function<bool()>& condition) {
    // The app's own delays are hurried through. After them the clock keeps real pace, lest a time-out overtake a reply.
    const qint64 hurryUntil = Clock::now() + 5000;
    QElapsedTimer realTime;
    realTime.start();
    // The condition is tested before any waiting, and again after every 48 ms of virtual time. The
    // limit of 20 seconds is real time.
    while (!condition()) {
        if (realTime.hasExpired(20'000))
            return false;
        QThread::msleep(Clock::now() < hurryUntil ? 1 : 3 * frameMs);
        wait(3 * frameMs);
    }
    return true;
}

QQuickItem* StageDriver::find(const QString& name) const {
    return firstNamed(*m_stage, Scene::shownItems(*m_stage), name);
}

QQuickItem* StageDriver::findTouchable(const QString& name) const {
    return firstNamed(*m_stage, Scene::touchableItems(*m_stage), name);
}

bool StageDriver::comesToSee(const QString& name) {
    return eventually([&] { return sees(name); });
}

bool StageDriver::pressReaches(const QString& name) {
    const QPointer<QQuickItem> button = find(name);
    if (!button)
        return false;
    // The press is sent even if something covers the button; whether the button then counts as
    // pressed tells if it was reached. The press may destroy it, hence the guarded pointer.
    press(Scene::visiblePartOf(*m_stage, *button).center());
    const bool reached = button && button->property("pressed").toBool();
    // Takes the press back without a click, so that the check does not trigger the button.
    withdraw();
    return reached;
}

bool StageDriver::asksInFront(const QString& message) {
    return canTouch(message) && pressReaches("okaybtn");
}

QQuickItem& StageDriver::reach(const QString& name) {
    QQuickItem* item = nullptr;
    // Each attempt may scroll, so the search can leave lists at another position than before. The
    // item is found anew each time, as earlier ones may be gone.
    eventually([&] { return (item = scrollTo(name)) != nullptr; });
    if (!item)
        throw missing(*m_stage, name);
    return *item;
}

QQuickItem* StageDriver::scrollTo(const QString& name) {
    // Collected before any scrolling, which can create and destroy items; a list that has gone
    // becomes null and is skipped.
    QList<QPointer<QQuickItem>> lists;
    for (QQuickItem* item : Scene::touchableItems(*m_stage)) {
        if (item->inherits("QQuickFlickable") && item->property("interactive").toBool())
            lists.append(item);
    }
    for (const QPointer<QQuickItem>& list : lists) {
        for (const int direction : {1, -1}) {
            // Pages towards the end first, then back to the beginning, until the name is found,
            // the list is gone or a page no longer moves it.
            while (!findTouchable(name) && list && scrollPage(*list, direction)) {
            }
        }
    }
    return findTouchable(name);
}

bool StageDriver::scrollPage(QQuickItem& list, int direction) {
    const auto canGo = [&](const char* atEnd, const char* atBeginning) {
        return !list.property(direction > 0 ? atEnd : atBeginning).toBool();
    };
    const auto position = [&] { return list.property("contentX").toReal() + list.property("contentY").toReal(); };
    const QRectF area = Scene::visiblePartOf(*m_stage, list);
    // A list that can move both ways is scrolled sideways.
    const bool sideways = canGo("atXEnd", "atXBeginning");
    if (area.isEmpty() || (!sideways && !canGo("atYEnd", "atYBeginning")))
        return false;

    // The drag covers 80 % of the visible length. In an area 500 high, direction 1 goes from 200
    // below the centre to 200 above it, which moves the content towards its end.
    const QPointF halfWay = (sideways ? QPointF(area.width(), 0) : QPointF(0, area.height())) * 0.4 * direction;
    const double before = position();
    const QPointer<QQuickItem> alive(&list);
    drag(area.center() + halfWay, area.center() - halfWay);
    // Movement of less than one unit counts as none; otherwise the loop in scrollTo() might not
    // end.
    return alive && std::abs(position() - before) >= 1;
}

QRectF StageDriver::boundsOf(const QQuickItem& item) const {
    return Scene::boundsOf(*m_stage, item);
}

QRectF StageDriver::boundsOf(const QString& name) const {
    const QQuickItem* item = find(name);
    if (!item)
        throw missing(*m_stage, name);
    return boundsOf(*item);
}

QImage StageDriver::screenshot() const {
    return m_stage->window().grabWindow().convertToFormat(QImage::Format_RGB32);
}

void StageDriver::keepScreenshot(const QString& name) const {
    // Does nothing unless the environment variable names a folder that exists or can be made.
    if (const QString folder = qEnvironmentVariable("ZOLVANI_SCREENSHOTS"); !folder.isEmpty() && QDir().mkpath(folder))
        screenshot().save(QDir(folder).filePath(name + ".png"));
}

void StageDriver::tap(const QString& name) {
    const QQuickItem& item = reach(name);
    // The centre of the visible part, since the centre of a half-clipped item may lie out of
    // reach.
    tap(Scene::visiblePartOf(*m_stage, item).center());
}

void StageDriver::tap(QPointF point) {
    tapAtOnce(point);
    settle();
}

void StageDriver::drag(QPointF from, QPointF to) {
    press(from);
    moveTo(to);
    // Resting before the release leaves no speed that would turn the drag into a flick.
    wait(200);
    release();
    settle();
}

void StageDriver::dragWithRightButton(QPointF from, QPointF to) {
    QQuickWindow& window = m_stage->window();
    // `buttons` are those held after the event and `button` is the one that changed, so a move
    // passes none and the release holds none.
    const auto send = [&](QPointF point, Qt::MouseButtons buttons, Qt::MouseButton button, QEvent::Type type) {
        const QPointF local = m_stage->layer(Stage::Layer::View)->mapToScene(point);
        System::handleMouseEvent<System::SynchronousDelivery>(&window, Clock::now(), local, window.mapToGlobal(local),
                                                              buttons, button, type);
        wait(0);
    };
    send(from, Qt::RightButton, Qt::RightButton, QEvent::MouseButtonPress);
    constexpr int steps = 10;
    for (int step = 1; step <= steps; ++step) {
        wait(frameMs);
        send(from + (to - from) * step / steps, Qt::RightButton, Qt::NoButton, QEvent::MouseMove);
    }
    wait(200);
    send(to, Qt::NoButton, Qt::RightButton, QEvent::MouseButtonRelease);
    settle();
}

void StageDriver::pinch(QPointF centre, double fromDistance, double toDistance) {
    pinchAtOnce(centre, fromDistance, toDistance);
    settle();
}

void StageDriver::wheel(QPointF point, int notches) {
    wheelAtOnce(point, notches);
    settle();
}

void StageDriver::wheelAtOnce(QPointF point, int notches) {
    QQuickWindow& window = m_stage->window();
    const QPointF local = m_stage->layer(Stage::Layer::View)->mapToScene(point);
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        // 120 is Qt's angle for one notch of a common wheel, 15 degrees in eighths of a degree.
        System::handleWheelEvent(&window, Clock::now(), local, window.mapToGlobal(local), {},
                                 {0, notches > 0 ? 120 : -120});
        wait(frameMs);
    }
}

void StageDriver::type(const QString& text) {
    // Whole code points, so that a character outside the basic plane is one key press and not two
    // halves.
    for (const char32_t character : text.toUcs4()) {
        const Qt::Key key = character == '\n'   ? Qt::Key_Return
                            : character == '\b' ? Qt::Key_Backspace
                                                : Qt::Key_unknown;
        pressKey(key, character == '\n' ? "\r" : QString::fromUcs4(&character, 1));
    }
    settle();
}

void StageDriver::back() {
    pressKey(Qt::Key_Escape);
    settle();
}

void StageDriver::press(QPointF point) {
    // Remembered so that moveTo() knows where to start and release() where to lift.
    m_position = point;
    send(Contact::Down, {point});
}

void StageDriver::moveTo(QPointF point, int ms) {
    const QPointF from = std::exchange(m_position, point);
    // At least one step, so a short move still arrives. 100 ms gives 6 steps, 96 ms in all, and
    // the last one lands exactly on the point.
    const int steps = std::max(1, ms / frameMs);
    for (int step = 1; step <= steps; ++step) {
        wait(frameMs);
        send(Contact::Moved, {from + (point - from) * step / steps});
    }
}

void StageDriver::release() {
    send(Contact::Up, {m_position});
}

void StageDriver::withdraw() {
    if (m_pointer == Pointer::Mouse) {
        // A mouse press cannot be cancelled, so the pointer leaves past the left edge and the
        // button is released out there.
        moveTo(QPointF(-m_stage->gLength().applicationWidth, m_position.y()), frameMs);
        release();
    } else {
        System::handleTouchCancelEvent<System::SynchronousDelivery>(&m_stage->window(), Clock::now(), touchScreen());
        wait(0);
    }
}

void StageDriver::tapAtOnce(QPointF point) {
    press(point);
    wait(frameMs);
    release();
}

void StageDriver::pinchAtOnce(QPointF centre, double fromDistance, double toDistance) {
    const auto fingers = [&](double distance) {
        // The fingers lie level on either side of the centre: a distance of 100 puts them 50 to
        // the left and 50 to the right.
        return QList<QPointF>{centre - QPointF(distance / 2, 0), centre + QPointF(distance / 2, 0)};
    };
    constexpr int steps = 20;
    send(Contact::Down, fingers(fromDistance));
    for (int step = 1; step <= steps; ++step) {
        wait(frameMs);
        send(Contact::Moved, fingers(std::lerp(fromDistance, toDistance, static_cast<double>(step) / steps)));
    }
    send(Contact::Up, fingers(toDistance));
}

void StageDriver::pressKey(Qt::Key key, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        System::handleKeyEvent<System::SynchronousDelivery>(&m_stage->window(), Clock::now(), type, key, {}, text);
    wait(0);
}

void StageDriver::send(Contact contact, const QList<QPointF>& points) {
    QQuickWindow& window = m_stage->window();
    const auto inWindow = [&](QPointF point) { return m_stage->layer(Stage::Layer::View)->mapToScene(point); };
    const auto choose = [&](auto down, auto moved, auto up) {
        return contact == Contact::Down ? down : contact == Contact::Moved ? moved : up;
    };

    // Two fingers are sent as touches even when the pointer is a mouse, so a pinch works with
    // both.
    if (m_pointer == Pointer::Mouse && points.size() == 1) {
        const QPointF local = inWindow(points.first());
        System::handleMouseEvent<System::SynchronousDelivery>(
            &window, Clock::now(), local, window.mapToGlobal(local),
            choose(Qt::LeftButton, Qt::LeftButton, Qt::NoButton), choose(Qt::LeftButton, Qt::NoButton, Qt::LeftButton),
            choose(QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease));
    } else {
        QList<System::TouchPoint> touches;
        for (const QPointF point : points) {
            System::TouchPoint& touch = touches.emplace_back();
            // Numbered by position in the list, so callers must keep the fingers in the same order
            // from down to up.
            touch.id = static_cast<int>(touches.size());
            // A square of 2 x 2 around the point, in global coordinates.
            touch.area = QRectF(window.mapToGlobal(inWindow(point)) - QPointF(1, 1), QSizeF(2, 2));
            touch.pressure = 1;
            touch.state = choose(QEventPoint::Pressed, QEventPoint::Updated, QEventPoint::Released);
        }
        System::handleTouchEvent<System::SynchronousDelivery>(&window, Clock::now(), touchScreen(), touches);
    }
    wait(0);
}
