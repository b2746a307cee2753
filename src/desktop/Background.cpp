#include "desktop/Background.h"

#include "platform/Worker.h"

void inBackground(QObject& owner, std::function<StatusEvent()> work, const ExtensionContext::Answer& answer) {
    const auto outcome = [work = std::move(work)]() -> StatusEvent {
        try {
            return work();
        } catch (const std::exception& error) {
            return {Status::error, error.what()};
        }
    };
    onWorker<StatusEvent>(owner, outcome, answer);
}
