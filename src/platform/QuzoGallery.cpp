/*
 * Wraps the extension's named calls. Those with an immediate value convert the returned QVariant,
 * so a failed call reads as false, an empty text or -1, and those answered later hand their events
 * to a StatusReply. Requests for a photo pass through askForPhoto, which handles the extension's
 * request for its items itself and forwards the other events.
 */
#include "platform/QuzoGallery.h"

#include <algorithm>

namespace {
constexpr int serializeDelayMs = 50;
}

bool QuzoGallery::checkPermission(const QString& permision) const {
    return call("checkPermission", {permision}).toBool();
}

void QuzoGallery::requestPermissions(const QStringList& permisions, const StatusReply& reply) const {
    // The whole list travels as a single argument: two permissions make one argument with two
    // entries, not two arguments.
    ask("requestPermissions", {QVariant(permisions)}, reply);
}

void QuzoGallery::openGallery(const GalleryOptions& options, const StatusReply& reply) const {
    // Arguments go by position, with the maximum before isCollage, unlike their order in
    // GalleryOptions.
    askForPhoto("openGallery",
                {options.maxSelectionCount, options.isCollage, options.defaultBucketName, options.w, options.h,
                 options.btm, options.isAmazonCamera},
                reply);
}

void QuzoGallery::serialize() const {
    call("serializeItems");
}

void QuzoGallery::closeGallery() const {
    call("closeGallery");
}

void QuzoGallery::getResizedForPath(const QString& path, int width, int height, const StatusReply& reply) const {
    askForPhoto("getOriginalImage", {path, width, height}, reply);
}

void QuzoGallery::openCamera(const StatusReply& reply) const {
    askForPhoto("openCamera", {}, reply);
}

void QuzoGallery::openAmazonCamera(int w, int h, int btm, const StatusReply& reply) const {
    askForPhoto("openAmazonCameraPreview", {w, h, btm}, reply);
}

void QuzoGallery::bmpSave(const QImage& b, bool isWriteZolvaniFolder, const StatusReply& reply) const {
    ask("saveBitmapData", {b, isWriteZolvaniFolder}, reply);
}

bool QuzoGallery::isInstagramAvailable() const {
    return call("isInstagramAvailable").toBool();
}

void QuzoGallery::saveToInstagram(const QImage& b, const StatusReply& reply) const {
    ask("saveToInstagram", {b}, reply);
}

void QuzoGallery::QuzNativeSocialAvtivityShow(const QImage& b, const QString& messageText, const QString& defaultLink,
                                              const StatusReply& reply) const {
    ask("QuzNativeSocialAvtivityShow", {b, messageText, defaultLink}, reply);
}

qint64 QuzoGallery::getTotalMemory() const {
    const QVariant bytes = call("getTotalMemory");
    // An invalid QVariant would convert to 0, so it is told apart first.
    return bytes.isValid() ? bytes.toLongLong() : -1;
}

QString QuzoGallery::getOsVersion() const {
    return call("getOSVersion").toString();
}

QString QuzoGallery::getOSInfo() const {
    return call("getOSInfo").toString();
}

bool QuzoGallery::deviceFingerprint(const QString& fingerslist) const {
    const QString info = getOSInfo();
    // Empty pieces must be skipped because every text contains the empty one: "a;;b" tests only
    // "a" and "b". Without pieces the result is false, and the match is case-sensitive.
    return std::ranges::any_of(fingerslist.split(';', Qt::SkipEmptyParts),
                               [&info](const QString& piece) { return info.contains(piece); });
}

void QuzoGallery::deleteTemporaryFile(const QString& path) const {
    call("deleteTempFile", {path});
}

// "ONCREATE" says that the extension's screen has come up and wants its items; the answer is still to come.
void QuzoGallery::askForPhoto(const QString& name, const QVariantList& arguments, const StatusReply& reply) const {
    const auto answer = [this, reply](const StatusEvent& status) {
        // This event must not reach the reply, whose handler runs only once: it would be used up
        // here and the real answer lost.
        if (status.code == u"ONCREATE")
            after(&m_lifetime, serializeDelayMs, [this] { serialize(); });
        else
            reply(status);
    };
    // Without the extension the caller sees a cancelled pick, not an error. A call that throws is
    // still answered Status::error.
    ask(name, arguments, answer, Status::cancel);
}
