#pragma once

#include "platform/Reply.h"

#include <QImage>
#include <QString>

/// The codes with which a device answers.
namespace Status {
inline constexpr QLatin1String ok("OK");
inline constexpr QLatin1String cancel("CANCEL");
/// The call failed; the level says why, for the log.
inline constexpr QLatin1String error("ERROR");
/// The user chose the camera inside a picker.
inline constexpr QLatin1String camera("CAMERA");
inline constexpr QLatin1String originalPath("ORIGINAL_PATH");
inline constexpr QLatin1String notSupported("NOT_SUPPORTED");
} // namespace Status

/// A device's later answer to a call.
struct StatusEvent {
    QString code;
    QString level;
    /// Only the iOS camera answers with a picture.
    QImage image;

    bool isOk() const { return code == Status::ok; }
    bool isCancel() const { return code == Status::cancel; }
    bool isError() const { return code == Status::error; }
};

using StatusReply = Reply<StatusEvent>;
