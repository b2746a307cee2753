/*
 * Builds the frame catalogue out of small functions that each take a partly filled row, set some
 * fields and return it. They nest: classic calls oblongCard, which calls pictured, which calls
 * drawn, and live can wrap the result of any of them. Rows are plain values, and every call of
 * frameCatalogue makes new ones, so choices written into one list don't reach another. Fields that
 * no step sets keep the defaults of FrameEntry.
 */
#include "imaging/frames/FrameEntry.h"

namespace {

FrameEntry live(FrameEntry row) {
    row.liveDragging = true;
    return row;
}

// Name, method and thumbnail overwrite whatever the given row holds, and its other fields pass
// through. Called directly, it leaves the picture key empty.
FrameEntry drawn(const QString& name, FrameMethod method, const QString& thumb, FrameEntry row = {}) {
    row.name = name;
    row.method = method;
    row.thumb = thumb;
    return row;
}

FrameEntry pictured(const QString& name, FrameMethod method, const QString& thumb, FrameEntry row) {
    // The picture's key follows from the thumbnail's: polaroid2_MASK gives org_polaroid2_MASK.
    // Renaming a thumbnail therefore changes which picture is looked up.
    row.url = "org_" + thumb;
    return drawn(name, method, thumb, row);
}

// The opacity is also where the slider starts: 0.5 gives 50 in startAmount.
FrameEntry border(const QString& name, const QString& thumb, Blend mode, double opacity = 1) {
    return pictured(name, FrameMethod::Frames, thumb, {.rotateControl = true, .blendMode = mode, .opacity = opacity});
}

FrameEntry squareCard(const QString& name, const QString& thumb, const FrameEntry& row = {}) {
    return pictured(name, FrameMethod::PolaroidNew, thumb, row);
}

FrameEntry oblongCard(const QString& name, const QString& thumb, FrameEntry row) {
    // For a window taller than wide, the two frame factors change places. Instant 7 is 10.6 per
    // cent wider and 14.1 per cent taller than a landscape window, but 14.1 per cent wider and
    // 10.6 per cent taller than a portrait one.
    row.irregular = true;
    return pictured(name, FrameMethod::PolaroidAcpect, thumb, row);
}

FrameEntry classic(const QString& name, const QString& thumb, const FrameEntry& factors) {
    FrameEntry row = live(oblongCard(name, thumb, factors));
    // The ending has to be added after oblongCard, which sets the key anew. The thumbnail keeps
    // its plain name: classic_frames1 stands beside org_classic_frames1_img_Ortada.
    row.url += "_img_Ortada";
    return row;
}

} // namespace

double FrameEntry::startAmount() const {
    switch (method) {
    case FrameMethod::BasicBorder: return 60;
    case FrameMethod::Rounded: return 20;
    case FrameMethod::DropShadow: return 5;
    // An opacity is a share of 1 and the slider's value a percentage, so a row that sets no
    // opacity starts at 100.
    default: return opacity * 100;
    }
}

std::vector<FrameEntry> frameCatalogue() {
    // A card 1828 wide puts the window's left side at 1828 / 18.28 = 100.
    const FrameEntry roundedWindow{.factorX = 18.28, .factorY = 18.28, .isRoundedCorner = true};
    // The fields in a row's braces must stand in the order in which FrameEntry declares them, as
    // C++ demands of designated initializers. In Instant 8, irregularXY matters only for a
    // portrait window: on a card 2280 high, both margins are then 2280 / 22.8 = 100, while a
    // landscape card divides its width by 22.8 and its height by 6.86.
    return {
        drawn("Fit to Square", FrameMethod::SquareFit, "squareFitFrame", {.isColor = true}),
        live(drawn("Basic Black", FrameMethod::BasicBorder, "basicBorder", {.borderColor = 0x000000})),
        live(drawn("Basic White", FrameMethod::BasicBorder, "basicBorder_white", {.borderColor = 0xFFFFFF})),
        live(drawn("Rounded", FrameMethod::Rounded, "rounded")),
        live(border("Rounded 2", "basic_frame2_multiply", Blend::Multiply)),
        live(border("Rounded 3", "basic_frame3_multiply", Blend::Multiply)),
        live(border("Asymmetric", "basic_frame1_multiply", Blend::Multiply)),
        live(drawn("Drop Shadow", FrameMethod::DropShadow, "drop_shadow")),
        live(border("Halftone", "halftone_frame8_screen", Blend::Screen)),
        live(border("Halftone 1", "halftone_frame7_screen", Blend::Screen)),
        live(border("Halftone 2", "halftone_frame9_overlay", Blend::Overlay)),
        drawn("Instant 1", FrameMethod::Polaroid, "polaroid"),
        squareCard("Instant 2", "polaroid2_MASK"),
        squareCard("Instant 3", "polaroid5_MASK"),
        squareCard("Instant 4", "polaroid7_MASK"),
        squareCard("Instant 5", "roundedCanvas2_MASK", roundedWindow),
        squareCard("Instant 6", "roundedCanvas4_MASK", roundedWindow),
        oblongCard("Instant 7", "texture_polaroid10_MASK",
                   {.blendMode = Blend::Multiply,
                    .frameFactor = 10.6,
                    .frameFactor2 = 14.1,
                    .factorX = 20.86,
                    .factorY = 16.14}),
        oblongCard("Instant 8", "texture_polaroid11_MASK",
                   {.blendMode = Blend::Multiply,
                    .frameFactor = 9.38,
                    .frameFactor2 = 26.1,
                    .factorX = 22.8,
                    .factorY = 6.86,
                    .irregularXY = true,
                    .aspRatio = 1.619}),
        border("Filmstrip 1", "filmstrip_frame1_overlay_opacity50", Blend::Overlay, 0.5),
        border("Filmstrip 2", "filmstrip_frame2_overlay", Blend::Overlay),
        border("Filmstrip 3", "filmstrip_frame3_overlay", Blend::Overlay),
        border("Filmstrip 4", "grunge_frame4_multiply", Blend::Multiply),
        squareCard("Filmstrip 5", "zlvniTC40_MASK", {.frameFactor = 7.1, .factorX = 30, .factorY = 30}),
        squareCard("Filmstrip 6", "optima100y_multply",
                   {.blendMode = Blend::Multiply, .frameFactor = 9.1, .factorX = 23.8, .factorY = 23.8}),
        live(border("Grunge 1", "grunge_frame5_normal", Blend::Normal)),
        live(border("Grunge 2", "grunge_frame8_normal", Blend::Normal)),
        live(border("Grunge 3", "grunge_frame7_normal", Blend::Normal)),
        live(border("Grunge 4", "grunge_frame11_overlay", Blend::Overlay)),
        live(border("Grunge 5", "grunge_frame13_overlay_opacity70", Blend::Overlay, 0.7)),
        live(drawn("Postage", FrameMethod::Postage, "frame8")),
        classic("Classic 1", "classic_frames1",
                {.frameFactor = 57.8, .frameFactor2 = 62.5, .factorX = 5.41, .factorY = 5.147}),
        classic("Classic 2", "classic_frames3",
                {.frameFactor = 24.37, .frameFactor2 = 32.5, .factorX = 10.2, .factorY = 8.15}),
        classic("Classic 3", "classic_frames4",
                {.frameFactor = 11.66, .frameFactor2 = 14.68, .factorX = 19, .factorY = 15.5}),
    };
}
