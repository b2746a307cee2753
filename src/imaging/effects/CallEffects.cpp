/*
 * Maps effect ids to the functions that compute them. A single table holds a row per effect: its
 * id, a recipe and, if the catalogue offers it, a name with starting values. The recipe builders
 * bind an effect's fixed arguments and add what it needs from the call, such as the thumbnail flag
 * or the scale, so that differing functions fit one signature. effectCatalogue and effectIds list
 * the table, and CallEffects::doCall searches it by id, runs the recipe and keeps the result in
 * its member.
 */
#include "imaging/effects/CallEffects.h"

#include "imaging/blocks/Tones.h"
#include "imaging/effects/ColourWashes.h"
#include "imaging/effects/FilmLooks.h"
#include "imaging/effects/GradientWashes.h"
#include "imaging/effects/Lenses.h"
#include "imaging/effects/Oldies.h"
#include "imaging/effects/PopArt.h"
#include "imaging/effects/SelfBlends.h"
#include "imaging/effects/Sketches.h"
#include "imaging/effects/TextureComposites.h"
#include "imaging/effects/ToyCameras.h"

#include <algorithm>

namespace {

using Recipe = std::function<Image(const Image& photo, const EffectEntry& entry, const ThumbRequest& thumb,
                                   const DisplayFit& fit)>;

/// An effect of the photo and fixed arguments.
template <class Function, class... Arguments>
Recipe plain(Function effect, Arguments... arguments) {
    // The arguments are captured by value, since the recipe lives on in the table long after this
    // builder has returned. A function pointer carries no default arguments, so a row has to spell
    // them out, as "vibrance" does with its 40.
    return [=](const Image& photo, const EffectEntry&, const ThumbRequest&, const DisplayFit&) -> Image {
        // Converts to Image here, so a function that returns a Layer, such as DuoTone, fits the
        // same signature as one that returns an Image.
        return effect(photo, arguments...);
    };
}

/// An effect with sizes in pixels of the display copy, which it multiplies by the scale.
template <class Function, class... Arguments>
Recipe sized(Function effect, Arguments... arguments) {
    // The scale goes last, after the row's own arguments: "lomoArt1" calls LOMOART(photo, 1,
    // scale).
    return [=](const Image& photo, const EffectEntry&, const ThumbRequest&, const DisplayFit& fit) -> Image {
        // Worked out at call time from the size of the picture passed in, so one recipe serves
        // both the photo and its display copy.
        return effect(photo, arguments..., fit.scaleOf(photo.size()));
    };
}

/// An effect that also wants to know whether its small textures will do.
template <class Function, class... Arguments>
Recipe textured(Function effect, Arguments... arguments) {
    // The flag goes after the row's own arguments: "hipster4" calls Hipster(photo, 4, isThumb).
    return [=](const Image& photo, const EffectEntry&, const ThumbRequest& thumb, const DisplayFit&) {
        return effect(photo, arguments..., thumb.isThumb);
    };
}

/// A textured effect with sizes in pixels of the display copy.
template <class Function, class... Arguments>
Recipe texturedAndSized(Function effect, Arguments... arguments) {
    // The flag comes before the scale: "vintage7" calls Oldies(photo, 5, isThumb, scale). A bool
    // and a double convert to each other implicitly, so the compiler may well accept them in the
    // wrong order.
    return [=](const Image& photo, const EffectEntry&, const ThumbRequest& thumb, const DisplayFit& fit) {
        return effect(photo, arguments..., thumb.isThumb, fit.scaleOf(photo.size()));
    };
}

/// An effect whose texture is laid on as the entry says.
Recipe laidByEntry(Image (*effect)(const Image&, int, const Laying&, bool), int preset) {
    // Only the preset is fixed here. The blend mode and opacity are read from the caller's entry
    // at each call, so a change made to a catalogue row takes effect without touching the table.
    return [=](const Image& photo, const EffectEntry& entry, const ThumbRequest& thumb, const DisplayFit&) {
        return effect(photo, preset, {entry.blendMode, entry.opacity}, thumb.isThumb);
    };
}

// Pop art has a builder of its own because it needs a target size: the thumbnail's box, or the
// picture's own size together with the display fit.
Recipe popArt(int preset) {
    return [=](const Image& photo, const EffectEntry&, const ThumbRequest& thumb, const DisplayFit& fit) {
        // A thumbnail's grid is fitted to the requested box and not to the source's size, so
        // thumbW and thumbH must be set whenever isThumb is. The display fit is not passed on in
        // this case.
        if (thumb.isThumb)
            return PopArt(photo, preset, QSizeF(thumb.thumbW, thumb.thumbH));
        return PopArt(photo, preset, QSizeF(photo.size()), fit);
    };
}

// A table row. Rows are initialised by position, so the order of the fields matters, and a new one
// belongs at the end with a default value, or the existing rows would no longer match.
struct Effect {
    // Must be unique in the table: doCall takes the first match, so a second row with the same id
    // would never run.
    const char* id;
    Recipe recipe;
    /// None for an effect that the catalogue does not offer.
    const char* name = nullptr;
    // This and the blend mode reach the outside only as copies in the catalogue's entries; doCall
    // does not read them from the table. A row without a name therefore has no use for either, and
    // "viewFinder5" is blended as the caller's entry says.
    int defAmount = 100;
    Blend blendMode = Blend::Normal;
};

// The table behind both listings and the dispatcher. The order of its rows is the display order,
// with the unnamed rows at the end. Names and ids are numbered independently: "instant5" is shown
// as "Instant 4", and "vintage9" as "Old Photo 1". Look effects up by id, and keep an id unchanged
// when its name or place changes, as stored favourites refer to it.
const std::vector<Effect>& effects() {
    // Built on the first call and shared by the later ones. Being local to the function, it is
    // also ready for a CallEffects that is constructed during static initialisation, when a table
    // at namespace scope might not be.
    static const std::vector<Effect> table{
        {"instant1", plain(Instant, 7, 1, 66), "Instant 1"},
        {"instant2", plain(Instant, 0, 51, 102), "Instant 2"},
        {"instant3", plain(Instant, 62, 0, 16), "Instant 3"},
        {"instant5", plain(GradFill, 0xE10019, 0x0C5420), "Instant 4"},
        {"instant6", plain(GradFill, 0x005FE1, 0x0C5420), "Instant 5"},
        {"instant10", plain(Chromatic, 0xFF6E02, 0xFFFF00, 0xFF6D00), "Instant 6"},
        {"instant11", plain(GradFill3, 0x0A00B2, 0xFF0000, 0xFFFC00, Blend::Lighten), "Instant 7"},
        {"instant13", plain(GradFill3, 0xE56F30, 0xF79A76, 0xFF0612, Blend::Screen), "Instant 8"},
        {"lomoArt1", sized(LOMOART, 1), "LomoArt", 90},
        {"hipster1", textured(Hipster, 1), "Chromatic 1"},
        {"hipster4", textured(Hipster, 4), "Chromatic 2"},
        {"viewFinder1", laidByEntry(ViewFinder, 1), "Viewfinder", 100, Blend::Multiply},
        {"viewFinder2", laidByEntry(ViewFinder, 2), "Viewfinder 2", 100, Blend::Multiply},
        {"viewFinder3", laidByEntry(ViewFinder, 3), "Viewfinder 3", 100, Blend::HardLight},
        {"viewFinder4", laidByEntry(ViewFinder, 4), "Viewfinder 4", 100, Blend::Darken},
        {"viewFinder6", laidByEntry(ViewFinder, 6), "Viewfinder 5", 100, Blend::Multiply},
        {"viewFinder8", laidByEntry(ViewFinder, 8), "Viewfinder 6", 100, Blend::Darken},
        {"viewFinder9", laidByEntry(ViewFinder, 9), "Viewfinder 7", 100, Blend::HardLight},
        {"crossProcess2", plain(CrossProcess, 2, CrossStep::Brightened), "Cross Process", 85},
        {"bw_new_preset1", textured(BWCreamy), "B&W Creamy"},
        {"bwCooler", textured(BWCooler), "B&W Cooler"},
        {"bwWarmer", plain(BWWarmer), "B&W Warmer"},
        {"bw", plain(BlackWhiteAs, Grey::Luminance), "B&W"},
        {"summer", laidByEntry(Summer, 1), "Summer 1", 100, Blend::Overlay},
        {"summer1", laidByEntry(Summer, 2), "Summer 2", 100, Blend::Screen},
        {"vintage", plain(Vintage, 1, 0xFFFF9D, 0xC61689), "Vintage 1", 75},
        {"vintage2", plain(Vintage, 2, 0, 0), "Vintage 2", 75},
        {"vintage11", plain(Retro), "Vintage 3", 75},
        {"vintage1", plain(Vintage, 1, 0xBCFF6F, 0xAD3232), "Vintage 4", 75},
        {"vintage7", texturedAndSized(Oldies, 5), "Vintage 5", 75},
        {"vintage12", plain(Silver, 2), "Vintage 6", 75},
        {"vintage13", texturedAndSized(Oldies, 8), "Vintage 7", 75},
        {"vintage14", plain(Vintage, 1, 0xFFC6E7, 0x0F9800), "Vintage 8", 75},
        {"vintage9", texturedAndSized(Oldies, 7), "Old Photo 1", 75},
        {"vintage3", texturedAndSized(Oldies, 1), "Old Photo 2", 75},
        {"vintage4", texturedAndSized(Oldies, 2), "Old Photo 3", 75},
        {"vintage5", texturedAndSized(Oldies, 3), "Old Photo 4", 75},
        {"vintage6", texturedAndSized(Oldies, 4), "Old Photo 5", 75},
        {"vintage8", texturedAndSized(Oldies, 6), "Old Photo 6", 75},
        {"vintage10", plain(Silver, 1), "Old Photo 7", 75},
        {"glowingBW", sized(GlowingBW), "Glowing B&W"},
        {"highContrastBW", plain(HighContrastBW), "B&W Dramatıc"},
        {"sepia", plain(Sepia, sepiaBrown), "Sepia", 80},
        {"pinhole2", texturedAndSized(PINHOLE, 2), "Pinhole"},
        {"colorPinhole2", texturedAndSized(Colorpinhole, 2), "Color Pinhole 1", 80},
        {"colorPinhole3", texturedAndSized(Colorpinhole, 3), "Color Pinhole 2", 80},
        {"grittyHDR", plain(GrittyHDR), "Gritty HDR"},
        {"imitateHdr", plain(ImitateHDR), "Imitate HDR"},
        {"grungy1", textured(Grungy, 1), "Grunge 1", 70},
        {"grungy2", textured(Grungy, 2), "Grunge 2", 70},
        {"warmingFilter", plain(WarmingFilter), "Warming", 70},
        {"coolingFilter1", plain(CoolingFilter, 1), "Cooling", 70},
        {"violetFilter", plain(VioletFilter), "Violet", 70},
        {"orton", sized(Orton), "Orton"},
        {"vibrance", plain(Vibrance, 40), "Vibrance", 75},
        {"titShift1", sized(TiltShift, TiltShiftParams{.size = 128, .blur_amount = 4}, 2), "TiltShift"},
        {"holga1", texturedAndSized(HolgaArt, 1), "HolgaArt"},
        {"holga2", texturedAndSized(HolgaArt, 2), "HolgaArt 2"},
        {"motionColor", sized(MotionColor), "Motion Color"},
        {"cyanotype1", textured(Cyanotype), "Cyanotype"},
        {"sketchFilter", sized(SketckFilter), "Sketch", 50},
        {"popArt4", popArt(4), "Pop Art 1"},
        {"popArt1", popArt(1), "Pop Art 2"},
        {"popArt2", popArt(2), "Pop Art 3"},
        {"popArt5", popArt(5), "Pop Art 4"},
        {"popArt6", popArt(6), "Pop Art 5"},
        {"popArt7", popArt(7), "Pop Art 6"},
        {"popArt8", popArt(8), "Pop Art 7"},
        {"duotone12", plain(DuoTone, 0xFFCC00, 0x660099), "Duotone 1"},
        {"duotone14", plain(DuoTone, 0xFFFF00, 0xFF0098), "Duotone 2"},
        {"duotone15", plain(DuoTone, 0xFF3232, 0x1E0099), "Duotone 3"},
        {"duotone20", plain(DuoTone, 0xFFCCCC, 0x661400), "Duotone 4"},
        {"duotone21", plain(DuoTone, 0x00FF33, 0x000099), "Duotone 5"},
        {"duotone22", plain(DuoTone, 0xEAFF99, 0x000099), "Duotone 6"},
        {"duotone23", plain(DuoTone, 0xFFFF32, 0x000099), "Duotone 7"},
        {"stenciler2", textured(Stenciler), "Stenciler"},

        {"cinematik", sized(Cinematik)},
        {"coolingFilter2", plain(CoolingFilter, 2)},
        {"crossProcess1", plain(CrossProcess, 1, CrossStep::Brightened)},
        {"lomoArt2", sized(LOMOART, 2)},
        {"pinhole1", texturedAndSized(PINHOLE, 1)},
        {"titShift", sized(TiltShift, TiltShiftParams{.size = 50, .blur_amount = 4, .angle = 90}, 1)},
        {"popArt3", popArt(3)},
        {"instant7", plain(GradFill, 0x00E15F, 0x0C5420)},
        {"instant8", plain(GradFill, 0xE1DE00, 0x0C5420)},
        {"instant9", plain(GradFill, 0xFFFF00, 0xFF6D00)},
        {"instant12", plain(GradFill3, 0xFF6E02, 0xFFFF00, 0x00FF60, Blend::Lighten)},
        {"viewFinder5", laidByEntry(ViewFinder, 5)},
        {"viewFinder7", laidByEntry(ViewFinder, 7)},
        {"viewFinder10", laidByEntry(ViewFinder, 10)},
        {"lineArtopia", texturedAndSized(LineArtopia)},
        {"duotone1", plain(DuoTone, 0xFFFFFF, 0x281C02)},
        {"duotone2", plain(DuoTone, 0xD4D4D4, 0x0000FF)},
        {"duotone3", plain(DuoTone, 0xFF9600, 0x030000)},
        {"duotone4", plain(DuoTone, 0xFFFF00, 0x004488)},
        {"duotone5", plain(DuoTone, 0xFFFF00, 0x661400)},
        {"duotone6", plain(DuoTone, 0xFF9900, 0x000000)},
        {"duotone7", plain(DuoTone, 0xA3FF66, 0x283330)},
        {"duotone8", plain(DuoTone, 0xFFFD00, 0x100C00)},
        {"duotone9", plain(DuoTone, 0xA0F2D2, 0x001317)},
        {"duotone10", plain(DuoTone, 0xF8F0C8, 0x221C00)},
        {"duotone11", plain(DuoTone, 0xEE5C49, 0x1F0416)},
        {"duotone13", plain(DuoTone, 0x0099CC, 0x663300)},
        {"duotone16", plain(DuoTone, 0x66C1FF, 0x2C5511)},
        {"duotone17", plain(DuoTone, 0x66FFE0, 0x2C5511)},
        {"duotone18", plain(DuoTone, 0xE0CCFF, 0x2C5511)},
        {"duotone19", plain(DuoTone, 0xE0CCFF, 0x661400)},
        {"duotone24", plain(DuoTone, 0xFF99AD, 0x551111)},
        {"duotone25", plain(DuoTone, 0xCC00A3, 0x000066)},
    };
    return table;
}

} // namespace

// Returns new entries on each call, so a caller can change its rows freely. Only four fields come
// from the table; the others keep their defaults, such as an opacity of 1, a null thumbnail and no
// favourite mark.
std::vector<EffectEntry> effectCatalogue() {
    std::vector<EffectEntry> rows;
    for (const Effect& effect : effects()) {
        // A null name keeps a row out of the catalogue, while its id still works in doCall:
        // "cinematik" is skipped here but can be computed.
        if (effect.name)
            rows.push_back({effect.id, effect.name, effect.defAmount, effect.blendMode});
    }
    return rows;
}

// Follows the order of the table and does not look at the names, so "popArt3" is listed although
// the catalogue leaves it out.
QStringList effectIds() {
    QStringList ids;
    for (const Effect& effect : effects())
        ids << effect.id;
    return ids;
}

// The result is a reference to the member, which the next call overwrites; a caller that needs it
// for longer must copy it. The entry supplies the id, blend mode and opacity, while its defAmount
// is not applied here.
const Image& CallEffects::doCall(const Image& source, const EffectEntry& entry, const ThumbRequest& thumb,
                                 const DisplayFit& fit) {
    // Cleared first, so that a recipe that throws leaves a null image and not the result of the
    // previous effect. For the same reason the source must not be effectedImage itself: it would
    // be emptied before the recipe could read it.
    effectedImage = {};
    // A linear search by exact id, case included; the table is short, and computing the effect
    // costs far more.
    const auto effect = std::ranges::find_if(effects(), [&](const Effect& each) { return entry.id == each.id; });
    // An unknown id is not an error: the member stays null, and the caller has to check for that.
    if (effect != effects().end())
        effectedImage = effect->recipe(source, entry, thumb, fit);
    return effectedImage;
}
