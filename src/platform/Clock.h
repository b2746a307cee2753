#pragma once

#include <QEasingCurve>
#include <functional>

class QObject;

/// The one clock behind every delay and tween. It follows real time until a test holds it.
class Clock {
public:
    using Task = std::function<void()>;

    /// Milliseconds since an arbitrary start.
    static qint64 now();

    /// Stops following real time: from here on only `advance` moves the clock.
    static void hold();
    /// Moves a held clock forward, running each task at the moment it is due.
    static void advance(int ms);
};

/// Runs `task` once, `ms` from now, unless `owner` has died by then.
void after(const QObject* owner, int ms, Clock::Task task);

/// A one-shot delay that can be called off or replaced. It dies with its owner.
class Delay {
public:
    Delay() = default;
    ~Delay() { cancel(); }
    Q_DISABLE_COPY_MOVE(Delay)

    /// Replaces whatever this delay was waiting for.
    void start(int ms, Clock::Task task);
    void cancel();
    bool isRunning() const;

private:
    std::pair<qint64, quint64> m_ticket{};
};

/// Takes a value from 0 to 1 along an easing curve, a step for each display frame. It dies with its owner.
class Tween {
public:
    using Step = std::function<void(double progress)>;

    /// Replaces a running tween where it stands. The last step gets exactly 1, and `done` follows it.
    void start(int ms, QEasingCurve::Type easing, Step step, Clock::Task done = {});
    /// Leaves things where they stand, without calling `done`.
    void stop() { m_frame.cancel(); }
    /// Jumps to the end of a running tween and calls `done`.
    void finish();
    bool isRunning() const { return m_frame.isRunning(); }

private:
    void awaitFrame();
    void showFrame();
    void showLastFrame();

    Delay m_frame;
    qint64 m_start = 0;
    int m_duration = 0;
    QEasingCurve m_easing;
    Step m_step;
    Clock::Task m_done;
};
