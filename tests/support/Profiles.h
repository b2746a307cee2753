#pragma once

#include "raster/Image.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QtEndian>
#include <lcms2.h>
#include <stdexcept>
#include <zlib.h>

// ICC profiles made by Little CMS, files that carry them, and a viewer that shows a file by its profile; a PNG that
// claims a size.

namespace profiles {

inline QByteArray bytesOf(cmsHPROFILE profile) {
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray icc(size, '\0');
    cmsSaveProfileToMem(profile, icc.data(), &size);
    cmsCloseProfile(profile);
    return icc;
}

constexpr cmsCIExyY d65 = {0.3127, 0.3290, 1};

/// A matrix profile that takes its curve.
inline QByteArray rgb(cmsCIExyYTRIPLE primaries, cmsToneCurve* curve, cmsCIExyY white = d65) {
    cmsToneCurve* const curves[3] = {curve, curve, curve};
    QByteArray icc = bytesOf(cmsCreateRGBProfile(&white, &primaries, curves));
    cmsFreeToneCurve(curve);
    return icc;
}

inline cmsToneCurve* srgbCurve() {
    const double parameters[] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    return cmsBuildParametricToneCurve(nullptr, 4, parameters);
}

constexpr cmsCIExyYTRIPLE srgbPrimaries = {{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}};

inline QByteArray displayP3() {
    return rgb({{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}}, srgbCurve());
}

inline QByteArray adobeRgb() {
    return rgb({{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}}, cmsBuildGamma(nullptr, 563.0 / 256));
}

/// sRGB's primaries with a plain gamma of 1.8, as some cameras tag their pictures.
inline QByteArray gamma18() {
    return rgb(srgbPrimaries, cmsBuildGamma(nullptr, 1.8));
}

/// Little CMS's own sRGB, which is written differently from the one that the app saves.
inline QByteArray srgb() {
    return bytesOf(cmsCreate_sRGBProfile());
}

/// Grey values that are proportional to light.
inline QByteArray linearGrey() {
    cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
    QByteArray icc = bytesOf(cmsCreateGrayProfile(cmsD50_xyY(), linear));
    cmsFreeToneCurve(linear);
    return icc;
}

/// The same profile, said in its header to be for pixels of another colour space, such as "CMYK".
inline QByteArray withColourSpace(QByteArray icc, QByteArrayView space) {
    return icc.replace(16, 4, space);
}

/// An RGB profile of a table rather than curves and a matrix, as printers and some scanners write: sRGB with half of
/// its colourfulness.
inline QByteArray halfColourTable() {
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toLab = cmsCreateTransform(srgb, TYPE_RGB_16, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    cmsStage* table = cmsStageAllocCLut16bit(nullptr, 17, 3, 3, nullptr);
    const auto sample = [](const cmsUInt16Number in[], cmsUInt16Number out[], void* transform) -> cmsInt32Number {
        cmsCIELab colour;
        cmsDoTransform(transform, in, &colour, 1);
        colour.a /= 2;
        colour.b /= 2;
        cmsFloat2LabEncodedV2(out, &colour);
        return 1;
    };
    cmsStageSampleCLut16bit(table, sample, toLab, 0);
    cmsDeleteTransform(toLab);
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 3, 3);
    cmsPipelineInsertStage(pipeline, cmsAT_END, table);

    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(profile, 2.1);
    cmsSetDeviceClass(profile, cmsSigInputClass);
    cmsSetColorSpace(profile, cmsSigRgbData);
    cmsSetPCS(profile, cmsSigLabData);
    cmsWriteTag(profile, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsWriteTag(profile, cmsSigAToB0Tag, pipeline);
    cmsPipelineFree(pipeline);
    return bytesOf(profile);
}

} // namespace profiles

/// A PNG file with a chunk put in after its header chunk.
inline QByteArray withPngChunk(QByteArray png, const char* type, const QByteArray& data) {
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(data.size(), chunk.data());
    chunk += QByteArray(type, 4) + data;
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(chunk.constData() + 4), chunk.size() - 4);
    chunk += QByteArray(4, '\0');
    qToBigEndian<quint32>(checksum, chunk.data() + chunk.size() - 4);
    constexpr qsizetype afterHeader = 8 + 25;
    return png.insert(afterHeader, chunk);
}

/// A small PNG file whose header claims another size.
inline QByteArray pngClaiming(QSize size) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QBuffer file;
    picture.save(&file, "png");
    QByteArray png = file.data();
    constexpr qsizetype headerType = 12;
    qToBigEndian<quint32>(size.width(), png.data() + headerType + 4);
    qToBigEndian<quint32>(size.height(), png.data() + headerType + 8);
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(png.constData() + headerType), 4 + 13);
    qToBigEndian<quint32>(checksum, png.data() + headerType + 4 + 13);
    return png;
}

/// A JPEG or PNG file that carries the profile; a JPEG's is split into as many segments as asked for.
inline QByteArray withProfile(QByteArray file, const QByteArray& icc, int chunks = 1) {
    if (file.startsWith("\x89PNG"))
        return withPngChunk(file, "iCCP", QByteArray("photo\0\0", 7) + qCompress(icc).sliced(4));
    QByteArray segments;
    const qsizetype part = (icc.size() + chunks - 1) / chunks;
    for (int number = 1; number <= chunks; ++number) {
        const QByteArray data = icc.mid((number - 1) * part, part);
        QByteArray segment("\xFF\xE2\0\0ICC_PROFILE\0", 16);
        qToBigEndian<quint16>(2 + 14 + data.size(), segment.data() + 2);
        segments += segment + char(number) + char(chunks) + data;
    }
    const qsizetype afterFirstSegment = 4 + qFromBigEndian<quint16>(file.constData() + 4);
    return file.insert(afterFirstSegment, segments);
}

/// The file without the first JPEG segment or PNG chunk that carries a profile.
inline QByteArray withoutProfile(QByteArray file) {
    const bool isPng = file.startsWith("\x89PNG");
    const qsizetype at = file.indexOf(isPng ? "iCCP" : "ICC_PROFILE") - 4;
    if (at < 0)
        return file;
    return isPng ? file.remove(at, 12 + qFromBigEndian<quint32>(file.constData() + at))
                 : file.remove(at, 2 + qFromBigEndian<quint16>(file.constData() + at + 2));
}

/// What a colour-managed viewer shows of a file: its pixels turned into sRGB from the profile that it carries. Throws
/// std::runtime_error for a file that carries none.
inline Image colourManaged(const QByteArray& file) {
    QImage decoded = QImage::fromData(file).convertToFormat(QImage::Format_ARGB32);
    const QByteArray icc = decoded.colorSpace().iccProfile();
    cmsHPROFILE source = cmsOpenProfileFromMem(icc.constData(), icc.size());
    if (!source)
        throw std::runtime_error("The file carries no profile");
    cmsHPROFILE target = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform = cmsCreateTransform(source, TYPE_BGRA_8, target, TYPE_BGRA_8, INTENT_PERCEPTUAL, 0);
    for (int y = 0; y < decoded.height(); ++y)
        cmsDoTransform(transform, decoded.scanLine(y), decoded.scanLine(y), decoded.width());
    cmsDeleteTransform(transform);
    cmsCloseProfile(target);
    cmsCloseProfile(source);
    return Image::fromQImage(decoded);
}
