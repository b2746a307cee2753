#include "platform/Clock.h"

#include "platform/GuardedApplication.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <map>
#include <optional>

namespace {

constexpr int frameMs = 16;

/// The waiting tasks, in the order in which they run.
class Agenda {
public:
    /// When a task is due, and a serial number that orders tasks due together.
    using Ticket = std::pair<qint64, quint64>;

    Agenda() { m_realTime.start(); }

    qint64 now() const { return m_heldAt ? *m_heldAt : m_realTime.elapsed(); }

    Ticket add(int ms, Clock::Task task) {
        const Ticket ticket{now() + ms, ++m_serial};
        m_tasks.emplace(ticket, std::move(task));
        setAlarm();
        return ticket;
    }

    void remove(Ticket ticket) { m_tasks.extract(ticket); }
    bool contains(Ticket ticket) const { return m_tasks.contains(ticket); }

    void hold() {
        m_heldAt = now();
        delete m_alarm;
    }

    void advance(int ms) {
        const qint64 end = now() + ms;
        while (!m_tasks.empty() && firstDue() <= end) {
            m_heldAt = std::max(now(), firstDue());
            runFirst();
        }
        m_heldAt = end;
    }

private:
    qint64 firstDue() const { return m_tasks.begin()->first.first; }

    void runFirst() {
        const auto entry = m_tasks.extract(m_tasks.begin());
        GuardedApplication::guard(entry.mapped());
    }

    void setAlarm() {
        if (m_heldAt || m_tasks.empty())
            return;
        if (!m_alarm) {
            m_alarm = new QTimer(QCoreApplication::instance());
            m_alarm->setSingleShot(true);
            m_alarm->setTimerType(Qt::PreciseTimer);
            m_alarm->callOnTimeout([this] { wake(); });
        }
        m_alarm->start(static_cast<int>(std::max<qint64>(0, firstDue() - now())));
    }

    // One task to a turn of the event loop, so that the screen is painted between overdue tasks.
    void wake() {
        if (!m_tasks.empty() && firstDue() <= now())
            runFirst();
        setAlarm();
    }

    std::map<Ticket, Clock::Task> m_tasks;
    quint64 m_serial = 0;
    QElapsedTimer m_realTime;
    std::optional<qint64> m_heldAt;
    QPointer<QTimer> m_alarm;
};

Agenda& agenda() {
    static Agenda instance;
    return instance;
}

/// A delay that is a child of its owner, so that what its task holds is let go with the owner.
class OwnedDelay : public QObject {
public:
    OwnedDelay(const QObject* owner, int ms, Clock::Task task) : QObject(const_cast<QObject*>(owner)) {
        m_delay.start(ms, [this, task = std::move(task)] {
            delete this;
            task();
        });
    }

private:
    Delay m_delay;
};

} // namespace

qint64 Clock::now() {
    return agenda().now();
}

void Clock::hold() {
    agenda().hold();
}

void Clock::advance(int ms) {
    agenda().advance(ms);
}

void after(const QObject* owner, int ms, Clock::Task task) {
    new OwnedDelay(owner, ms, std::move(task));
}

void Delay::start(int ms, Clock::Task task) {
    cancel();
    m_ticket = agenda().add(ms, std::move(task));
}

void Delay::cancel() {
    agenda().remove(m_ticket);
}

bool Delay::isRunning() const {
    return agenda().contains(m_ticket);
}

void Tween::start(int ms, QEasingCurve::Type easing, Step step, Clock::Task done) {
    m_start = Clock::now();
    m_duration = ms;
    m_easing = easing;
    m_step = std::move(step);
    m_done = std::move(done);
    awaitFrame();
}

void Tween::finish() {
    if (isRunning())
        showLastFrame();
}

void Tween::awaitFrame() {
    const qint64 left = m_start + m_duration - Clock::now();
    m_frame.start(static_cast<int>(std::clamp<qint64>(left, 0, frameMs)), [this] { showFrame(); });
}

// Steps and `done` are called from copies: they may restart or destroy this tween.
void Tween::showFrame() {
    const qint64 elapsed = Clock::now() - m_start;
    if (elapsed >= m_duration) {
        showLastFrame();
        return;
    }
    awaitFrame();
    const Step step = m_step;
    step(m_easing.valueForProgress(static_cast<double>(elapsed) / m_duration));
}

void Tween::showLastFrame() {
    m_frame.cancel();
    const Step step = std::exchange(m_step, {});
    const Clock::Task done = std::exchange(m_done, {});
    step(1);
    if (done)
        done();
}
