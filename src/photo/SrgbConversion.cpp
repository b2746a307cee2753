#include "photo/SrgbConversion.h"

#include "raster/Parallel.h"

#include <QtEndian>
#include <algorithm>
#include <deque>
#include <lcms2.h>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using Pixels = EmbeddedProfile::Pixels;

struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

/// Shared by the photos whose files carry the same profile.
using Transform = std::shared_ptr<void>;

/// An image's pixels as they lie in memory.
constexpr cmsUInt32Number colourFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TYPE_BGRA_8 : TYPE_ARGB_8;
/// A grey image's pixels have three equal colour bytes; the grey is read from the one that comes first.
constexpr cmsUInt32Number greyFormat =
    COLORSPACE_SH(PT_GRAY) | CHANNELS_SH(1) | BYTES_SH(1) | EXTRA_SH(3) | DOSWAP_SH(Q_BYTE_ORDER != Q_LITTLE_ENDIAN);

/// A profile of another program's making describes sRGB by numbers that differ from ours in their last digits. Taking
/// it as sRGB leaves such a photo exactly as it was, instead of adding that rounding to its pixels.
constexpr int mostRoundingLevels = 1;

/// A signature from the profile's header, read from its bytes: Little CMS gives it as an enum that cannot hold every
/// value that a file may have there.
quint32 signatureAt(const QByteArray& icc, qsizetype at) {
    return icc.size() >= at + 4 ? qFromBigEndian<quint32>(icc.constData() + at) : 0;
}

bool suits(const EmbeddedProfile& profile) {
    constexpr qsizetype classAt = 12;
    constexpr qsizetype colourSpaceAt = 16;
    const quint32 kind = signatureAt(profile.icc, classAt);
    const bool describesColours = kind == cmsSigInputClass || kind == cmsSigDisplayClass || kind == cmsSigOutputClass ||
                                  kind == cmsSigColorSpaceClass;
    const quint32 space = signatureAt(profile.icc, colourSpaceAt);
    return describesColours && ((profile.pixels == Pixels::Colour && space == cmsSigRgbData) ||
                                (profile.pixels == Pixels::Grey && space == cmsSigGrayData));
}

/// Every grey, or colours spread through the cube: what a photo of those pixels may hold.
std::vector<QRgb> samples(Pixels pixels) {
    std::vector<QRgb> colours;
    if (pixels == Pixels::Grey) {
        for (int grey = 0; grey < 256; ++grey)
            colours.push_back(qRgb(grey, grey, grey));
        return colours;
    }
    constexpr int step = 17;
    for (int red = 0; red < 256; red += step) {
        for (int green = 0; green < 256; green += step) {
            for (int blue = 0; blue < 256; blue += step)
                colours.push_back(qRgb(red, green, blue));
        }
    }
    return colours;
}

bool changesColours(cmsHTRANSFORM transform, Pixels pixels) {
    const std::vector<QRgb> before = samples(pixels);
    std::vector<QRgb> after = before;
    cmsDoTransform(transform, after.data(), after.data(), static_cast<cmsUInt32Number>(after.size()));
    for (size_t i = 0; i < before.size(); ++i) {
        const QRgb a = before[i];
        const QRgb b = after[i];
        if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) >
            mostRoundingLevels)
            return true;
    }
    return false;
}

/// A transform for the pixels into sRGB, or none when the profile cannot serve them.
Transform transformFor(const EmbeddedProfile& profile) {
    if (!suits(profile))
        return {};
    const Profile source(
        cmsOpenProfileFromMem(profile.icc.constData(), static_cast<cmsUInt32Number>(profile.icc.size())));
    if (!source)
        return {};
    const Profile srgb(cmsCreate_sRGBProfile());
    if (!srgb)
        return {};
    // Without the cache of the last pixel, one transform serves every thread.
    Transform transform(cmsCreateTransform(source.get(), profile.pixels == Pixels::Grey ? greyFormat : colourFormat,
                                           srgb.get(), colourFormat, INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE),
                        [](void* made) {
                            if (made)
                                cmsDeleteTransform(made);
                        });
    if (!transform.get() || !changesColours(transform.get(), profile.pixels))
        return {};
    return transform;
}

/// A camera writes one profile into all of its photos, and making a transform takes milliseconds: the last few are
/// kept, and so is the finding that a profile cannot serve.
Transform sharedTransformFor(const EmbeddedProfile& profile) {
    struct Made {
        QByteArray icc;
        Pixels pixels;
        Transform transform;
    };
    constexpr size_t mostKept = 4;
    static std::mutex mutex;
    static std::deque<Made> kept;

    const std::scoped_lock lock(mutex);
    const auto found = std::ranges::find_if(
        kept, [&](const Made& made) { return made.pixels == profile.pixels && made.icc == profile.icc; });
    if (found != kept.end())
        return found->transform;
    if (kept.size() == mostKept)
        kept.pop_back();
    return kept.emplace_front(Made{profile.icc, profile.pixels, transformFor(profile)}).transform;
}

} // namespace

Image inSrgb(Image photo, const EmbeddedProfile& profile) {
    if (profile.icc.isEmpty() || photo.isNull())
        return photo;
    const Transform transform = sharedTransformFor(profile);
    if (!transform)
        return photo;
    // The rows lie one after another, and the conversion leaves alpha as it is.
    QRgb* const pixels = photo.writableRow(0);
    const int width = photo.width();
    forEachBand(photo.size(), [&](int top, int bottom) {
        QRgb* const band = pixels + std::ptrdiff_t{top} * width;
        cmsDoTransform(transform.get(), band, band, static_cast<cmsUInt32Number>(qint64{bottom - top} * width));
    });
    return photo;
}
