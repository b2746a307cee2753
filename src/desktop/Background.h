#pragma once

#include "platform/ExtensionContext.h"

/// Runs `work` on a worker thread and hands its result to `answer` on this one; what it throws becomes an "ERROR", or
/// "NOT_WRITABLE" or "NO_SPACE" for a file that could not be written. Once `owner` has died nothing is answered, and
/// work that has not begun is dropped.
void inBackground(QObject& owner, std::function<StatusEvent()> work, const ExtensionContext::Answer& answer);
