/*
 * Gives pictures to the platform's extension, the iOS one or the gallery one, while Facebook has
 * one object for both. Pictures are converted by `deviceForm` on the way, and the caller's reply
 * is passed along, so the outcome reaches the caller without a stop here.
 */
#include "sharing/PictureHandOff.h"

#include "account/FacebookNative.h"
#include "platform/Device.h"
#include "raster/Blend.h"

namespace {

constexpr const char* caption = "#Zolvani";

/// Opaque on white, with red and blue swapped.
Image androidCopy(const Image& picture) {
    // Flattening must come first: `qRgb` sets alpha to 255, which would turn a faint pixel into
    // its full colour. The swap makes 0xFF112233 into 0xFF332211.
    return mapPixels(flattened(picture), Image::Kind::Opaque,
                     [](QRgb pixel) { return qRgb(qBlue(pixel), qGreen(pixel), qRed(pixel)); });
}

} // namespace

void PictureHandOff::saveToGallery(const Image& picture, bool toOwnAlbum, const StatusReply& reply) const {
    if (m_device.profile().isIOS())
        m_device.iosSettings().SaveImage(deviceForm(picture), reply);
    else
        m_device.gallery().bmpSave(deviceForm(picture), toOwnAlbum, reply);
}

bool PictureHandOff::hasInstagram() const {
    return m_device.profile().isIOS() ? m_device.iosSettings().isInstagramInstalled()
                                      : m_device.gallery().isInstagramAvailable();
}

// Only the iOS call takes the caption.
void PictureHandOff::postToInstagram(const Image& picture, const StatusReply& reply) const {
    if (m_device.profile().isIOS())
        m_device.iosSettings().postToInstagram(deviceForm(picture), caption, reply);
    else
        m_device.gallery().saveToInstagram(deviceForm(picture), reply);
}

void PictureHandOff::showShareSheet(const Image& picture, const StatusReply& reply) const {
    const QString link = m_device.config().productLink.toString();
    if (m_device.profile().isIOS())
        m_device.iosSettings().QuzNativeSocialAvtivityShow(deviceForm(picture), caption, link, reply);
    else
        m_device.gallery().QuzNativeSocialAvtivityShow(deviceForm(picture), caption, link, reply);
}

// Although there is no branch here, the picture still differs by platform through `deviceForm`.
void PictureHandOff::shareOnFacebook(const Image& picture, const StatusReply& reply) const {
    m_facebook.sharePhoto(deviceForm(picture), reply);
}

// On iOS the picture keeps its transparency and its channel order.
QImage PictureHandOff::deviceForm(const Image& picture) const {
    return (m_device.profile().isIOS() ? picture : androidCopy(picture)).toQImage();
}
