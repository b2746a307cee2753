/*
 * Turns what a task throws into a status event while still on the worker, so that the caller gets
 * success and failure through the same answer.
 */
#include "desktop/Background.h"

#include "platform/Files.h"
#include "platform/Worker.h"

namespace {

QLatin1String codeOf(FileError::Cause cause) {
    switch (cause) {
    case FileError::Cause::NotWritable: return Status::notWritable;
    case FileError::Cause::NoSpace: return Status::noSpace;
    // Without a default case, the compiler can warn when a new cause is left out here.
    case FileError::Cause::Other: break;
    }
    return Status::error;
}

} // namespace

void inBackground(QObject& owner, std::function<StatusEvent()> work, const ExtensionContext::Answer& answer) {
    const auto outcome = [work = std::move(work)]() -> StatusEvent {
        try {
            return work();
        } catch (const FileError& error) {
            return {codeOf(error.cause()), error.what()};
        } catch (const std::exception& error) {
            return {Status::error, error.what()};
        }
    };
    onWorker<StatusEvent>(owner, outcome, answer);
}
