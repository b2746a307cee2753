/*
 * Runs one edit row on a photo, chosen by the row's id. Three edits work through an operation kept
 * for the current source, a FillLight or a SmartSharpen, so that a new amount reuses it. "rotate"
 * reads the row's turns and flips instead of its amount, and the other edits are stateless
 * functions found in a map. doCall drops the kept operations when the source changes, and the
 * private methods rely on that check having run.
 */
#include "imaging/edits/EditingCall.h"

#include "imaging/blocks/ColorMatrix.h"
#include "imaging/blocks/Compositing.h"
#include "imaging/blocks/Tones.h"
#include "imaging/blocks/Vignettes.h"
#include "raster/Blur.h"
#include "raster/Geometry.h"

#include <map>

namespace {

Layer brightness(const Image& source, double amount, double) {
    return filtered(source, ColorMatrix().adjustBrightness(amount));
}

Layer contrast(const Image& source, double amount, double) {
    return filtered(source, ColorMatrix().adjustContrast(amount));
}

Layer exposure(const Image& source, double amount, double) {
    // adjustExposure is given a fraction, unlike its neighbours, which pass the slider's value on:
    // 10 becomes 0.1.
    return filtered(source, ColorMatrix().adjustExposure(amount / 100));
}

Layer hue(const Image& source, double amount, double) {
    return filtered(source, ColorMatrix().adjustHue(amount));
}

Layer saturation(const Image& source, double amount, double) {
    return filtered(source, ColorMatrix().adjustSaturation(amount));
}

Layer temperature(const Image& source, double amount, double) {
    return filtered(source, ColorMatrix().adjustTemperature(amount));
}

Layer sharpen(const Image& source, double amount, double) {
    return convolved(source, SharpenFilter(amount));
}

Layer blur(const Image& source, double amount, double scale) {
    // Follows the photo's width: at amount 5, a width of 680 gives a spread of 5 and one of 1360 a
    // spread of 10.
    const double spread = source.width() / 680.0 * amount;
    return boxBlur(source, {.x = spread, .y = spread, .passes = 3, .widest = widestBlur * scale});
}

Layer color(const Image& source, double amount, double) {
    // The amount is a 0xRRGGBB number held in a double, which represents 24-bit integers exactly.
    return TintImageOperation(source, static_cast<QRgb>(amount));
}

Layer soften(const Image& source, double amount, double scale) {
    return Soften(source, amount, 50, scale);
}

Layer vignetted(const Image& source, double amount, double) {
    return vignette(source, amount);
}

Layer rotate(const Image& source, const EditEntry& row) {
    if (row.rotation == 0 && !row.flipv && !row.fliph)
        return source;
    return reoriented(flattened(source),
                      {.quarterTurns = row.rotation, .flipVertical = row.flipv, .flipHorizontal = row.fliph});
}

// One signature serves the whole map, so wrappers such as `hue` accept the scale and ignore it,
// and `vignetted` exists because `vignette` takes none.
const std::map<QString, std::function<Layer(const Image&, double, double)>> uncachedEdits{
    {"brightness", brightness}, {"contrast", contrast},       {"exposure", exposure}, {"hue", hue},
    {"saturation", saturation}, {"temperature", temperature}, {"sharpen", sharpen},   {"blur", blur},
    {"color", color},           {"soften", soften},           {"matte", matte},       {"vignette", vignetted},
};

} // namespace

Image EditingCall::doCall(const Image& source, const EditEntry& row, double scale) {
    // Must come before the dispatch: `cached` only asks whether a slot is filled, and would
    // otherwise hand back the layers of the previous photo.
    if (!source.sharesPixelsWith(m_cachedSource))
        disposeClass();
    if (row.id == "fill_light")
        return fill_light(source, row.amount);
    if (row.id == "beautify")
        return beautify(source, row.amount);
    if (row.id == "smart_sharpen")
        return smart_sharpen(source, row.amount);
    if (row.id == "rotate")
        return rotate(source, row);
    if (const auto edit = uncachedEdits.find(row.id); edit != uncachedEdits.end())
        return edit->second(source, row.amount, scale);
    return {};
}

void EditingCall::disposeClass() {
    m_cachedSource = {};
    m_fillLight.reset();
    m_smartSharpen.reset();
}

template <class Operation>
const Operation& EditingCall::cached(std::optional<Operation>& slot, const Image& source) {
    // Remembered for the comparison in the next doCall; without it that call would empty the slot
    // again.
    m_cachedSource = source;
    // The operation is built from the source only when the slot is empty.
    return slot ? *slot : slot.emplace(source);
}

Layer EditingCall::fill_light(const Image& source, double amount) {
    return flattened(cached(m_fillLight, source).call(amount));
}

Layer EditingCall::beautify(const Image& source, double amount) {
    // Shares its slot with fill_light, so going from one row to the other on the same photo does
    // not build FillLight again. The 90 and 20 are fixed; the slider only sets how much of the
    // result covers the photo, 65 giving an opacity of 0.65.
    const Layer colourLayer = Vibrance(cached(m_fillLight, source).call(90), 20);
    return TwoImageBlend(flattened(source), colourLayer, Blend::Normal, amount / 100);
}

Layer EditingCall::smart_sharpen(const Image& source, double amount) {
    return flattened(cached(m_smartSharpen, source).changeAmount(amount));
}
