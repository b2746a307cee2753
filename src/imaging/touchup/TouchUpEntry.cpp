/*
 * Builds the fixed list of touch-ups that the user can pick from, in display order. Rows with a
 * slider are filled by position and so depend on the field order of TouchUpEntry; rows without one
 * name their fields and switch `intensity` off. Colour tools share a helper.
 */
#include "imaging/touchup/TouchUpEntry.h"

namespace {

/// A tool that starts with the first of its swatches.
TouchUpEntry colourTool(const char* id, const char* name, const char* thumb, double intval,
                        const std::vector<QRgb>& colors) {
    // The slider runs from 0 to 1 in steps of 0.05. front() needs at least one swatch.
    return {id, name, thumb, 0, 1, intval, 0.05, colors.front(), colors};
}

} // namespace

std::vector<TouchUpEntry> touchUpCatalogue() {
    return {
        {"redeye", "Fix Redeye", "redeyeIcon", 1, 5, 4, 1},
        {.id = "blemishfix", .name = "Blemish Fix", .thumb = "blemishIcon", .intensity = false},
        {.id = "teethwhiten", .name = "Teeth Whiten", .thumb = "teethIcon", .intensity = false},
        {"wrinkles", "Wrinkles", "wrinklesIcon", 1, 5, 2, 1},
        {"flashspot", "FlashSpot", "flashIcon", 0, 1, 0.75, 0.05},
        colourTool("eyecolor", "Eye Color", "eyecolorIcon", 1, {0x4D9DBB, 0x2E4999, 0x81BB36, 0xA19CA8, 0x795C39}),
        colourTool("lipstick", "LipStick", "lipstickIcon", 0.7, {0xEF4292, 0xD7058C, 0xDA085F, 0xFF0000, 0xA52461}),
        colourTool("skincolor", "Bronzer", "bronzerIcon", 0.5, {0xAC7933, 0xFFB538, 0x935A01, 0x685745, 0x845915}),
        colourTool("blush", "Blush", "blushIcon", 0.6, {0xDA798A, 0xECB4BF, 0xFFCDD9, 0xA9856B, 0xCEA989}),
    };
}
