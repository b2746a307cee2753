#pragma once

#include "platform/StatusEvent.h"

class Device;
class FacebookNative;
class Image;

/// Gives a finished picture to the device, through the extension and in the form that its platform wants.
class PictureHandOff {
public:
    PictureHandOff(const Device& device, FacebookNative& facebook) : m_device(device), m_facebook(facebook) {}

    /// Only Android has an album of the app's own.
    void saveToGallery(const Image& picture, bool toOwnAlbum, const StatusReply& reply) const;
    bool hasInstagram() const;
    void postToInstagram(const Image& picture, const StatusReply& reply) const;
    void showShareSheet(const Image& picture, const StatusReply& reply) const;
    void shareOnFacebook(const Image& picture, const StatusReply& reply) const;

private:
    QImage deviceForm(const Image& picture) const;

    const Device& m_device;
    FacebookNative& m_facebook;
};
