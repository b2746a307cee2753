#include "assets/AssetRegistry.h"
#include "imaging/blocks/ImageUtils.h"
#include "imaging/effects/CallEffects.h"
#include "imaging/frames/FramesAction.h"
#include "imaging/overlay/MaskFromShape.h"
#include "render/Command.h"
#include "render/DisplayCopy.h"
#include "render/FrameCommand.h"
#include "render/ImageFiles.h"
#include "render/Likeness.h"

#include <algorithm>
#include <cstdio>

namespace {

/// Says so when an effect or an overlay holds fewer pixels than the photo, or a square one fewer than the square of
/// the photo's shorter side.
QString pixelsOf(const Image& full, QSize photo) {
    const qint64 shorter = std::min(photo.width(), photo.height());
    const qint64 least = full.width() == full.height() ? shorter * shorter : qint64(photo.width()) * photo.height();
    return qint64(full.width()) * full.height() < least ? "too few pixels" : "";
}

/// Gives the scale when a frame draws the photo smaller than it is, by more than a pixel of the display copy along its
/// shorter side. A card that crops the photo into its window at the photo's own scale keeps all the pixels it shows.
QString scaleOf(const FrameEntry& row, QSize photo) {
    const double scale = photoScaleAtStart(photo, row);
    const double shorter = std::min(photo.width(), photo.height());
    return scale * shorter < shorter - displayFitOf(photo).scale ? QString("photo at %1").arg(scale, 0, 'f', 2) : "";
}

/// Where the pictures of a row go: a folder for each kind, since a frame may have an effect's name.
struct Shots {
    QString folder;
    QString kind;
};

void report(const QString& name, const Image& preview, const Image& full, double scale, const QString& remark,
            const Shots& shots) {
    const Likeness alike = likeness(preview, full, scale);
    const Likeness far = likeness(preview, full, scale, Over::LowerRight);
    std::printf("%-22s %6.2f %4d   %6.2f %4d   %5d x %-5d %s\n", qPrintable(name), alike.mean, alike.p99, far.mean,
                far.p99, full.width(), full.height(), qPrintable(remark));
    if (!shots.folder.isEmpty()) {
        QString file = shots.folder + "/" + shots.kind + "/" + name;
        file.replace(' ', '_');
        writeImage(preview, file + "-preview.png");
        writeImage(shrunkLike(full, scale, preview.size()), file + "-saved.png");
    }
}

void measureLikeness(const QStringList& arguments) {
    const Image photo = readPhoto(arguments[0]);
    const Image display = displayCopyOf(photo);
    const QString folder = arguments[1] == "-" ? QString() : arguments[1];
    std::printf("%s: %d x %d, display copy %d x %d\n", qPrintable(arguments[0]), photo.width(), photo.height(),
                display.width(), display.height());
    std::printf("%-22s %6s %4s   %11s   %s\n", "", "mean", "p99", "lower right", "saved size");
    const DisplayFit fit = displayFitOf(photo.size());
    const double scale = fit.scale;
    for (const EffectEntry& row : effectCatalogue()) {
        // The dispatcher keeps its result, so each call has its own.
        const Image full = CallEffects().doCall(photo, row, {}, fit);
        report(row.name, CallEffects().doCall(display, row, {}, fit), full, scale, pixelsOf(full, photo.size()),
               {folder, "effects"});
    }
    for (const FrameEntry& row : frameCatalogue()) {
        const Image preview = framedAtStart(display, row, fit);
        const Image full = framedAtStart(photo, row, fit);
        report(row.name, preview, full, savedPerPreviewPixel(row, preview.size(), full.size(), scale),
               scaleOf(row, photo.size()), {folder, "frames"});
    }

    struct Overlay {
        const char* key;
        bool isFill;
        double size;
    };
    const Overlay overlays[] = {
        {"olay_geo_1", false, 100},   {"olay_2geo_3", false, 100},     {"olay_heart_4", false, 100},
        {"olay_stars_5", false, 100}, {"olay_alphacap_1", false, 100}, {"olay_alphalow_7", false, 100},
        {"olay_num_4", false, 100},   {"olay_ani_7", false, 100},      {"pattern16", true, 65},
        {"pattern14", true, 30},      {"pattern2", true, 50},          {"pattern8", true, 80},
        {"pattern1", true, 80},
    };
    for (const Overlay& each : overlays) {
        const OverlayParams params{.size = each.size};
        const auto overlaid = [&](const Image& source) {
            return MaskFromShape(source, OverlaysEmbed.at(each.key), params, {.isFill = each.isFill}, fit);
        };
        const Image full = overlaid(photo);
        report(each.key, overlaid(display), full, scale, pixelsOf(full, photo.size()), {folder, "overlays"});
    }
}

/// For a working photo: how far each saved effect, frame and a few overlays are from what the screen showed, over the
/// whole and over its lower-right quarter.
/// Writes each preview and its shrunk result to DIR/effects, DIR/frames and DIR/overlays, unless DIR is "-".
const Command likenessOf("likeness PHOTO DIR", measureLikeness);

} // namespace
