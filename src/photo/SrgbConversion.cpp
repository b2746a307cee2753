#include "photo/SrgbConversion.h"

#include "raster/Parallel.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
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

struct TransformDeleter {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Transform = std::unique_ptr<void, TransformDeleter>;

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

/// Every grey, or colours on two lattices through the cube, one between the other's points: what a photo of those
/// pixels may hold.
std::vector<QRgb> samples(Pixels pixels) {
    std::vector<QRgb> colours;
    if (pixels == Pixels::Grey) {
        for (int grey = 0; grey < 256; ++grey)
            colours.push_back(qRgb(grey, grey, grey));
        return colours;
    }
    constexpr int step = 17;
    for (const int start : {0, step / 2}) {
        for (int red = start; red < 256; red += step) {
            for (int green = start; green < 256; green += step) {
                for (int blue = start; blue < 256; blue += step)
                    colours.push_back(qRgb(red, green, blue));
            }
        }
    }
    return colours;
}

bool changesAColour(const std::vector<QRgb>& from, const std::vector<QRgb>& to) {
    for (size_t i = 0; i < from.size(); ++i) {
        const QRgb a = from[i];
        const QRgb b = to[i];
        if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) >
            mostRoundingLevels)
            return true;
    }
    return false;
}

std::vector<QRgb> converted(cmsHTRANSFORM transform, std::vector<QRgb> colours) {
    cmsDoTransform(transform, colours.data(), colours.data(), static_cast<cmsUInt32Number>(colours.size()));
    return colours;
}

/// Linear light is encoded in this many steps, as Little CMS does with 8 bits.
constexpr int encodingSteps = 1 << 14;
constexpr int laneBits = 21;
constexpr quint64 laneMask = (quint64{1} << laneBits) - 1;
/// A channel's share of a colour may lie as far as this below zero, where a primary lies outside sRGB's.
constexpr double sharesFloor = 1;
constexpr qint64 floorSteps = encodingSteps - 1;
/// The sum of three shares must fit in a lane.
constexpr double mostStoredShare = laneMask / 3.0;

/// The profiles of cameras and screens are curves and a matrix, so a colour's light is the sum of what each of its
/// channels gives alone. These are Little CMS's answers for each level of each channel, in linear sRGB, and its
/// encoding of linear light by sRGB's curve: a pixel then costs three additions and four look-ups, where Little CMS's
/// own way through the profile takes several times as long. A share holds red, green and blue in lanes of one number,
/// above a floor, so that one addition adds all three. They serve only a profile for which they give what Little CMS
/// gives.
struct Shares {
    std::array<std::array<quint64, 256>, 3> ofChannel;
    std::array<quint8, encodingSteps> encoded;

    QRgb operator()(QRgb pixel) const {
        const quint64 sum = ofChannel[0][qRed(pixel)] + ofChannel[1][qGreen(pixel)] + ofChannel[2][qBlue(pixel)];
        const auto encode = [&](int lane) {
            const qint64 steps = static_cast<qint64>(sum >> laneBits * lane & laneMask) - 3 * floorSteps;
            return QRgb{encoded[std::clamp<qint64>(steps, 0, encodingSteps - 1)]};
        };
        return (pixel & 0xFF000000) | encode(2) << 16 | encode(1) << 8 | encode(0);
    }
};

/// sRGB's primaries and white, without its curve.
Profile linearSrgb() {
    const cmsCIExyY white{0.3127, 0.3290, 1};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}};
    cmsToneCurve* const line = cmsBuildGamma(nullptr, 1);
    if (!line)
        return {};
    cmsToneCurve* const curves[] = {line, line, line};
    Profile linear(cmsCreateRGBProfile(&white, &primaries, curves));
    cmsFreeToneCurve(line);
    return linear;
}

/// Nothing where Little CMS gives what a lane cannot store.
std::unique_ptr<const Shares> sharesOf(cmsHPROFILE source) {
    const Profile linear = linearSrgb();
    const Profile srgb(cmsCreate_sRGBProfile());
    if (!linear || !srgb)
        return {};
    const Transform toLight(
        cmsCreateTransform(source, TYPE_RGB_8, linear.get(), TYPE_RGB_FLT, INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE));
    const Transform encoding(
        cmsCreateTransform(linear.get(), TYPE_RGB_FLT, srgb.get(), TYPE_RGB_8, INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE));
    if (!toLight || !encoding)
        return {};

    std::vector<std::array<quint8, 3>> alone(3 * 256, {0, 0, 0});
    for (int level = 0; level < 256; ++level) {
        for (int channel = 0; channel < 3; ++channel)
            alone[channel * 256 + level][channel] = static_cast<quint8>(level);
    }
    std::vector<std::array<float, 3>> light(alone.size());
    cmsDoTransform(toLight.get(), alone.data(), light.data(), static_cast<cmsUInt32Number>(alone.size()));

    auto shares = std::make_unique<Shares>();
    for (int channel = 0; channel < 3; ++channel) {
        for (int level = 0; level < 256; ++level) {
            quint64 lanes = 0;
            for (int lane = 0; lane < 3; ++lane) {
                // Black's light, where a profile gives some, is counted once: in red's share.
                const double share = light[channel * 256 + level][lane] - (channel > 0 ? light[0][lane] : 0);
                const double stored = std::floor((share + sharesFloor) * floorSteps + 0.5);
                if (!(stored >= 0 && stored <= mostStoredShare))
                    return {};
                lanes |= static_cast<quint64>(stored) << laneBits * (2 - lane);
            }
            shares->ofChannel[channel][level] = lanes;
        }
    }

    std::vector<std::array<float, 3>> steps(encodingSteps);
    for (int step = 0; step < encodingSteps; ++step)
        steps[step].fill(static_cast<float>(step) / (encodingSteps - 1));
    std::vector<std::array<quint8, 3>> encoded(encodingSteps);
    cmsDoTransform(encoding.get(), steps.data(), encoded.data(), encodingSteps);
    std::ranges::transform(encoded, shares->encoded.begin(), [](const auto& grey) { return grey[1]; });
    return shares;
}

/// How the numbers of one profile become sRGB: a grey by what Little CMS gives for each level, a colour by its
/// channels' shares where they give what Little CMS does, else by Little CMS itself.
struct Conversion {
    std::array<QRgb, 256> greys{};
    std::unique_ptr<const Shares> shares;
    Transform colours;

    QRgb operator()(QRgb pixel) const { return (pixel & 0xFF000000) | (greys[qGreen(pixel)] & RGB_MASK); }
};

/// A conversion of the pixels into sRGB, or none when the profile cannot serve them or describes sRGB itself.
std::shared_ptr<const Conversion> conversionFor(const EmbeddedProfile& profile) {
    if (!suits(profile))
        return {};
    const Profile source(
        cmsOpenProfileFromMem(profile.icc.constData(), static_cast<cmsUInt32Number>(profile.icc.size())));
    if (!source)
        return {};
    const Profile srgb(cmsCreate_sRGBProfile());
    if (!srgb)
        return {};
    const bool isGrey = profile.pixels == Pixels::Grey;
    // Without the cache of the last pixel, one transform serves every thread.
    Transform transform(cmsCreateTransform(source.get(), isGrey ? greyFormat : colourFormat, srgb.get(), colourFormat,
                                           INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE));
    if (!transform)
        return {};
    const std::vector<QRgb> before = samples(profile.pixels);
    const std::vector<QRgb> after = converted(transform.get(), before);
    if (!changesAColour(before, after))
        return {};

    auto conversion = std::make_shared<Conversion>();
    if (isGrey) {
        std::ranges::copy(after, conversion->greys.begin());
        return conversion;
    }
    conversion->shares = sharesOf(source.get());
    if (conversion->shares) {
        std::vector<QRgb> shared(before.size());
        std::ranges::transform(before, shared.begin(), std::cref(*conversion->shares));
        if (changesAColour(after, shared))
            conversion->shares.reset();
    }
    if (!conversion->shares)
        conversion->colours = std::move(transform);
    return conversion;
}

/// A camera writes one profile into all of its photos, and making a conversion takes milliseconds: the last few are
/// kept, and so is the finding that a profile cannot serve.
std::shared_ptr<const Conversion> sharedConversionFor(const EmbeddedProfile& profile) {
    struct Made {
        QByteArray icc;
        Pixels pixels;
        std::shared_ptr<const Conversion> conversion;
    };
    constexpr size_t mostKept = 4;
    static std::mutex mutex;
    static std::deque<Made> kept;

    const std::scoped_lock lock(mutex);
    const auto found = std::ranges::find_if(
        kept, [&](const Made& made) { return made.pixels == profile.pixels && made.icc == profile.icc; });
    if (found != kept.end())
        return found->conversion;
    if (kept.size() == mostKept)
        kept.pop_back();
    return kept.emplace_front(Made{profile.icc, profile.pixels, conversionFor(profile)}).conversion;
}

} // namespace

Image inSrgb(Image photo, const EmbeddedProfile& profile) {
    if (profile.icc.isEmpty() || photo.isNull())
        return photo;
    const std::shared_ptr<const Conversion> conversion = sharedConversionFor(profile);
    if (!conversion)
        return photo;
    // The rows lie one after another. Every way leaves alpha as it is.
    QRgb* const pixels = photo.writableRow(0);
    const int width = photo.width();
    forEachBand(photo.size(), [&](int top, int bottom) {
        QRgb* const first = pixels + std::ptrdiff_t{top} * width;
        QRgb* const last = first + std::ptrdiff_t{bottom - top} * width;
        if (conversion->shares)
            std::transform(first, last, first, std::cref(*conversion->shares));
        else if (conversion->colours)
            cmsDoTransform(conversion->colours.get(), first, first, static_cast<cmsUInt32Number>(last - first));
        else
            std::transform(first, last, first, std::cref(*conversion));
    });
    return photo;
}
