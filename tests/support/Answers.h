#pragma once

#include "platform/Reply.h"

#include <QTest>

/// Collects the answers to calls. Waiting for one holds the clock.
template <typename Answer>
class Answers : public QObject {
public:
    Reply<Answer> reply() {
        return {this, [this](const Answer& answer) { received.append(answer); }};
    }

    /// Waits for the next answer. Throws when none comes.
    Answer next() {
        Clock::hold();
        const auto hasCome = [this] {
            Clock::advance(0);
            return !received.isEmpty();
        };
        if (!QTest::qWaitFor(hasCome, 20'000))
            throw std::runtime_error("No answer came");
        return received.takeFirst();
    }

    QList<Answer> received;
};
