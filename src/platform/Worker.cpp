/*
 * Runs work on the global thread pool and reports through a watcher that is a child of the owner.
 * The owner's death deletes the watcher, and with it the connection to done.
 */
#include "platform/Worker.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

namespace {

class Job : public QFutureWatcher<void> {
public:
    using QFutureWatcher::QFutureWatcher;
    ~Job() override { future().cancel(); }
};

} // namespace

void onWorker(QObject& owner, std::function<void()> work, std::function<void()> done) {
    auto* job = new Job(&owner);
    // Connected before setFuture(), so that the end cannot be missed.
    QObject::connect(job, &Job::finished, job, [job, done = std::move(done)] {
        job->deleteLater();
        done();
    });
    const auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    job->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
        if (!promise->isCanceled())
            work();
        promise->finish();
    });
}
