#include "desktop/Background.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

namespace {

class Job : public QFutureWatcher<StatusEvent> {
public:
    using QFutureWatcher::QFutureWatcher;
    ~Job() override { future().cancel(); }
};

StatusEvent outcomeOf(const std::function<StatusEvent()>& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        return {Status::error, error.what()};
    }
}

} // namespace

void inBackground(QObject& owner, std::function<StatusEvent()> work, const ExtensionContext::Answer& answer) {
    auto* job = new Job(&owner);
    QObject::connect(job, &Job::finished, job, [job, answer] {
        job->deleteLater();
        answer(job->result());
    });
    const auto promise = std::make_shared<QPromise<StatusEvent>>();
    promise->start();
    job->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
        if (!promise->isCanceled())
            promise->addResult(outcomeOf(work));
        promise->finish();
    });
}
