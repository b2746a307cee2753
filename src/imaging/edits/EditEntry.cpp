/*
 * Builds the edit catalogue as a fresh vector, so a caller may change the chosen values in its
 * rows without touching another's. The ids are the keys that EditingCall::doCall dispatches on, so
 * renaming one here needs the same change there.
 */
#include "imaging/edits/EditEntry.h"

std::vector<EditEntry> editCatalogue() {
    std::vector<EditEntry> rows{
        {"crop", "Crop", "cropIcon"},
        {"straighten", "Straighten", "straightenIcon", -45, 45, 0},
        {"rotate", "Rotate", "rotateIcon"},
        {"beautify", "Beautify", "enhanceIcon", 0, 100, 65},
        {"brightness", "Brightness", "brightnessIcon", -100, 100, 10, SlideType::Brightness},
        {"contrast", "Contrast", "contrastIcon", -100, 100, 10},
        {"fill_light", "Fill Light", "fillLightIcon", 0, 100, 50},
        {"soften", "Soften", "softenIcon", 0, 100, 20},
        {"exposure", "Exposure", "exposureIcon", -100, 100, 10},
        {"hue", "Hue", "hueIcon", -180, 180, 0, SlideType::Hue},
        {"saturation", "Saturation", "saturationIcon", -100, 100, 10, SlideType::Saturation},
        {"temperature", "Temperature", "temperatureIcon", -50, 50, 25, SlideType::Temperature},
        {"sharpen", "Sharpen", "sharpenIcon", 0, 100, 15},
        {"smart_sharpen", "Smart Sharpen", "smartSharpenIcon", 0, 100, 70},
        {"blur", "Blur", "blurIcon", 0, 30, 5},
        {.id = "color",
         .name = "Color",
         .thumb = "colorIcon",
         .color = 0xFFDBB3,
         .colors = {0xFFDBB3, 0x9FF3FF, 0xBAFFCB, 0xEDC0FF, 0xF8FFC0}},
        {"matte", "Matte", "matteIcon", 0, 100, 50},
        {"vignette", "Vignette", "vignetteIcon", 1, 100, 50},
    };
    // Derives the amount from the row itself, so the two cannot disagree: "sharpen" starts at its
    // 15, and "color", whose range is empty, at 0xFFDBB3. "crop" and "rotate" have neither and
    // start at 0.
    for (EditEntry& row : rows)
        row.amount = row.hasSlider() ? row.def : row.color;
    return rows;
}
