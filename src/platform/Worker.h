#pragma once

#include <functional>
#include <memory>

class QObject;

/// Runs `work`, which must not throw, on a worker thread and then `done` on this one.
/// Once `owner` has died `done` does not run, and work that has not begun is dropped.
void onWorker(QObject& owner, std::function<void()> work, std::function<void()> done);

/// The same for work with a result.
template <typename Result>
void onWorker(QObject& owner, std::function<Result()> work, std::function<void(const Result&)> done) {
    const auto result = std::make_shared<Result>();
    onWorker(
        owner, [result, work = std::move(work)] { *result = work(); },
        [result, done = std::move(done)] { done(*result); });
}
