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
/// A picture was not written, since its folder may not be written or the disk has no room. The level says more, for
/// the log.
inline constexpr QLatin1String notWritable("NOT_WRITABLE");
inline constexpr QLatin1String noSpace("NO_SPACE");
/// The share sheet put the picture on the clipboard.
inline constexpr QLatin1String copied("COPIED");
/// The share sheet wrote the picture to a file; the level holds its path.
inline constexpr QLatin1String saved("SAVED");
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
    /// Any of the codes of a failure.
    bool isError() const { return code == Status::error || code == Status::notWritable || code == Status::noSpace; }
};

using StatusReply = Reply<StatusEvent>;
