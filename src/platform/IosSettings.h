#pragma once

#include "platform/ExtensionWrapper.h"

/// The iOS application-settings extension: status bar, device facts, camera, saving and sharing. Any call can also be
/// answered "ERROR".
class IosSettings : public ExtensionWrapper {
public:
    static constexpr QLatin1String id{"com.quzo.IOSApplicationSettings"};
    static constexpr int UIStatusBarStyleLightContent = 1;

    explicit IosSettings(ExtensionBridge& bridge) : ExtensionWrapper(bridge, id) {}

    void StatusbarHidden(const QString& flag) const { call("StatusbarHidden", {flag}); }
    void RefreshStatusBar(int style) const { call("RefreshStatusBar", {style}); }
    bool isHardwareBeForeIphoneFive() const { return call("isHardwareBeForeIphoneFive").toBool(); }
    /// The device generation ("4S", "5c"); empty when the extension cannot tell.
    QString getDeviceName() const { return call("getDeviceName").toString(); }

    /// Answers "OK" with an image that fits the size, "CANCEL", or "NOT_SUPPORTED" when there is no camera to show.
    void displayCamera(const StatusReply& reply, int width, int height) const {
        ask("displayCamera", {width, height}, reply, Status::notSupported);
    }

    bool isSupportedSocialShare() const { return call("isSupportedSocialShare").toBool(); }
    bool isAvailableForSocialService(const QString& service) const {
        return call("isAvailableForSocialService", {service}).toBool();
    }
    bool isInstagramInstalled() const { return call("isInstagramInstalled").toBool(); }
    /// Answers "OK" or "CANCEL".
    void postToInstagram(const QImage& image, const QString& tag, const StatusReply& reply) const {
        ask("postToInstagram", {image, tag}, reply);
    }
    /// The system's share sheet. Answers "OK", "CANCEL", or "COPIED" or "SAVED" with the file's path where the sheet
    /// did that itself.
    void QuzNativeSocialAvtivityShow(const QImage& image, const QString& text, const QString& link,
                                     const StatusReply& reply) const {
        ask("QuzNativeSocialAvtivityShow", {image, text, link}, reply);
    }
    /// Answers "OK" with the saved file's path; "NOT_SUPPORTED" when the user has refused access to the photos, and
    /// "NOT_WRITABLE" or "NO_SPACE" when the library's folder cannot be written or the disk is full.
    void SaveImage(const QImage& image, const StatusReply& reply) const { ask("SaveImage", {image}, reply); }
};
