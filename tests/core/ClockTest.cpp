/*
 * Checks delayed tasks and tweens on a held clock, where time passes only as a test advances it,
 * so that order and end times come out exact.
 */
#include "platform/Clock.h"

#include <QObject>
#include <gmock/gmock.h>

class ClockTest : public testing::Test {
protected:
    ClockTest() { Clock::hold(); }
};

TEST_F(ClockTest, TasksRunInOrderAndDieWithTheirOwner) {
    std::string log;
    const QObject owner;
    after(&owner, 20, [&] { log += 'c'; });
    after(&owner, 10, [&] {
        log += 'a';
        // Started at 10 and due at 15, so it still runs within the advance to 19, ahead of the
        // task due at 20.
        after(&owner, 5, [&] { log += 'b'; });
    });
    {
        // Both owners are gone before any time has passed, so neither x nor y is ever logged.
        const QObject shortLived;
        Delay delay;
        after(&shortLived, 1, [&] { log += 'x'; });
        delay.start(1, [&] { log += 'y'; });
    }
    Clock::advance(19);
    EXPECT_EQ(log, "ab");
    Clock::advance(1);
    EXPECT_EQ(log, "abc");
}

TEST_F(ClockTest, ATweenEndsOnTimeOrAtOnceAndOnlyOnce) {
    double value = 0;
    int ends = 0;
    Tween tween;
    const auto start = [&] {
        tween.start(
            200, QEasingCurve::Linear, [&](double progress) { value = progress; }, [&] { ++ends; });
    };
    start();
    Clock::advance(199);
    EXPECT_THAT(value, testing::AllOf(testing::Gt(0.9), testing::Lt(1)));
    Clock::advance(1);
    EXPECT_EQ(ends, 1);

    start();
    Clock::advance(50);
    tween.finish();
    // A second finish, like the time that passes afterwards, must not report the end again.
    tween.finish();
    Clock::advance(500);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(ends, 2);
}
