#pragma once

#include "raster/Blend.h"

#include <QString>
#include <optional>
#include <vector>

/// The routine that draws a frame. No row of the catalogue uses `Mask` or `Vintage`.
enum class FrameMethod {
    Frames,
    Mask,
    Polaroid,
    PolaroidNew,
    PolaroidAcpect,
    Postage,
    Rounded,
    BasicBorder,
    DropShadow,
    SquareFit,
    Vintage,
};

/// A row of the frame catalogue, with the values that the user has chosen for it.
struct FrameEntry {
    QString name;
    FrameMethod method = FrameMethod::Frames;
    /// The keys in ResourceClass of the thumbnail and of the frame picture, if there is one.
    QString thumb;
    QString url;
    /// The slider previews while it is dragged, and not only when it is let go.
    bool liveDragging = false;

    /// The frame takes a colour instead of a slider value.
    bool isColor = false;
    QRgb defColor = 0xFFFFFF;
    QRgb borderColor = 0x000000;

    /// The picture is turned for a portrait photo.
    bool rotateControl = false;
    /// How a stretched picture is laid on the photo, or the photo on a card.
    Blend blendMode = Blend::Normal;
    double opacity = 1;

    /// By how many per cent the card is wider, and taller, than the photo window.
    double frameFactor = 12;
    double frameFactor2 = 12;
    /// The window's corner lies at the card's width and height divided by these.
    double factorX = 20;
    double factorY = 20;
    /// The factors change places when the card is turned; with `irregularXY` both margins follow its height.
    bool irregular = false;
    bool irregularXY = false;
    double aspRatio = 1.33;
    bool isRoundedCorner = false;

    /// This is the full-size drawing, not a preview.
    bool isBig = false;
    QRgb isColorValue = 0xFFFFFF;
    /// The slider's value: a strength in per cent, or a border, radius or blur in pixels. None is `startAmount`.
    std::optional<double> amount;

    /// Where the slider starts, for the methods that read `amount`.
    double startAmount() const;
};

/// The 34 rows in display order.
std::vector<FrameEntry> frameCatalogue();
