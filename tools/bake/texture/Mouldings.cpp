// Picture frames: a carved profile is laid round the sheet as a landscape of heights, and lit from the top left.

#include "Card.h"
#include "Painters.h"
#include "Wear.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;

/// A half-round running along the frame between two depths; a negative height hollows it out.
struct Round {
    // Depths in pixels; `to` must be larger than `from`, as `profile` divides by their difference.
    // A negative `from` starts the frame partway up the curve: {-6, 58, 17} is already about 5.8
    // high at depth 0.
    float from;
    float to;
    float height;
};

// Sums the rounds once into a table with a step of half a pixel, then looks up each pixel's depth
// in it. Rounds that overlap add up. `rounds` must not be empty, because its largest `to` sets the
// table's length.
Field profile(const Field& depth, const std::vector<Round>& rounds) {
    constexpr int stepsPerPixel = 2;
    // The two spare entries keep the last one beyond every round: for a `to` of 168 there are 338,
    // and the last stands for depth 168.5, where the height is 0. Deeper pixels are clamped to it
    // and stay flat.
    std::vector<float> heights(std::ranges::max(rounds, {}, &Round::to).to * stepsPerPixel + 2);
    for (size_t i = 0; i < heights.size(); ++i) {
        for (const Round& round : rounds) {
            // Maps the round to -1 to 1, so the parabola below reaches `height` in its middle and
            // 0 at both ends.
            const float t = 2 * (float(i) / stepsPerPixel - round.from) / (round.to - round.from) - 1;
            heights[i] += round.height * std::max(1 - t * t, 0.0F);
        }
    }
    const int last = int(heights.size()) - 1;
    return mapped(depth, [&](float at) { return heights[std::clamp(int(at * stepsPerPixel), 0, last)]; });
}

/// A carving repeated along each side about every `pitch` pixels, between two depths, mirrored at the side's middle.
/// `heightAt` is given the position across the band and along one repeat, both from -1 to 1.
template <class Function>
Field carving(QSize size, float from, float to, float pitch, Function heightAt) {
    const float halfWidth = size.width() / 2.0F;
    const float halfHeight = size.height() / 2.0F;
    return Field::of(size, [=](float x, float y) {
        const float sideways = std::abs(x - halfWidth);
        const float upwards = std::abs(y - halfHeight);
        // A pixel belongs to the side it is nearest to, which cuts the corners along 45-degree
        // mitres.
        const bool upright = halfWidth - sideways < halfHeight - upwards;
        const float across = 2 * ((upright ? halfWidth - sideways : halfHeight - upwards) - from) / (to - from) - 1;
        if (std::abs(across) >= 1)
            return 0.0F;
        // `run` goes from the side's middle to the mitre, measured on the band's centre line.
        // Rounding the repeats to a whole number makes both sides reach the mitre at the same
        // point of the pattern. For a band from 130 to 150 and a pitch of 20, a half height of
        // 619.5 gives a run of 479.5 and 24 repeats of 19.98 pixels.
        const float run = (upright ? halfHeight : halfWidth) - (from + to) / 2;
        const float repeats = (upright ? upwards : sideways) / run * std::round(run / pitch);
        return heightAt(across, 2 * (repeats - std::round(repeats)));
    });
}

Field beads(QSize size, float from, float to) {
    // The pitch equals the band's width, so the beads are round and touch. A band 20 wide gives
    // beads about 6.7 high.
    return carving(size, from, to, to - from, [=](float across, float along) {
        return (to - from) / 3 * std::max(1 - across * across - along * along, 0.0F);
    });
}

Field rope(QSize size, float from, float to) {
    return carving(size, from, to, to - from, [=](float across, float along) {
        // The absolute cosine has the same value at `along` -1 and 1, so neighbouring strands join
        // without a seam; adding `across` slants them.
        return (to - from) / 3 * (1 - across * across) * std::abs(std::cos((along + across) * pi / 2));
    });
}

/// Shells whose ribs fan out towards the frame's outer edge.
Field shells(QSize size, float from, float to) {
    return carving(size, from, to, 1.25F * (to - from), [](float across, float along) {
        // 0 at the inner edge of the band, where the ribs meet, and 1 at the outer edge.
        const float rise = (1 - across) / 2;
        const float radius = std::hypot(along * 0.92F, rise);
        const float ribs = std::abs(std::cos(std::atan2(along * 0.6F, rise) * 6));
        const float shell = std::clamp((0.86F + 0.12F * ribs - radius) * 9, 0.0F, 1.0F);
        // The last term is a knob at the root of the fan, 6 high and gone at a radius of 1/4.
        return shell * (5 + 7 * radius * ribs + 6 * std::max(1 - 16 * radius * radius, 0.0F));
    });
}

/// Positive on the two upright sides, negative on the other two, and 0 along the mitres.
Field uprightness(QSize size) {
    return Field::of(size,
                     [=](float x, float y) { return std::min(y, size.height() - y) - std::min(x, size.width() - x); });
}

/// Lights the heights as metal: hard highlights, and tarnish in the hollows.
void gild(Sheet& sheet, const Field& heights, const Field& where, QRgb shadow, QRgb highlight) {
    const Field light = relief(heights) + sheet.clouds(420, 0.7F) * 0.05F;
    // Blurred minus sharp heights is positive where the surroundings stand higher, so tarnish
    // gathers in hollows whichever way they face.
    sheet.lay(shadow, (ramp(light, 0.15F, -0.9F) * 0.9F | ramp(blurred(heights, 7) - heights, 0, 4) * 0.8F) * where);
    sheet.lay(highlight, ramp(light, 0, 0.8F) * where);
}

QImage gildedFrame() {
    constexpr float width = 168;
    Card card(601, 0xEFE7D2, {1600, 1239}, {57.8, 5.41, 5.147, 1.33});
    const Field toWindow = card.depthInWindow();
    addPaperTooth(card, 0.8F);
    card.lay(0xB08C44, ridge(toWindow, -34, 3));
    // The card is 11 high away from the window and slopes to 0 at its edge, so the relief lights
    // only that bevel.
    card.shade(relief(mapped(toWindow, [](float at) { return -std::clamp(at, -11.0F, 0.0F); })) * 60);
    const QRectF opening = card.inset(width);
    // The opening is moved right and down, away from the light, so the frame's shadow falls wider
    // along the top and left. The gold laid afterwards covers what lies under the frame.
    card.dye(0x4A3820, ramp(depthIn(card.size(), opening.translated(7, 11)), 26, -22) * 0.75F);

    const Field depth = card.depth();
    const Field gold = ramp(depth, width + 1, width - 1);
    card.lay(0xC2963A, gold);
    card.lay(0x8A5424, ramp(card.clouds(36, 0.8F), 0.9F, 2.6F) * gold * 0.6F);
    // The carvings are fitted to the profile: the shells from 52 to 120 lie in the hollow from 46
    // to 124, and the beads fill the flat from 130 to 150.
    const Field heights = profile(depth, {{0, 12, 4}, {38, 48, 4}, {46, 124, -7}, {120, 130, 4}, {150, width, 7}}) +
                          rope(card.size(), 11, 39) + shells(card.size(), 52, 120) + beads(card.size(), 130, 150);
    gild(card, heights, gold, 0x35200A, 0xFFEFB0);
    return card.image();
}

QImage walnutFrame() {
    Card card(602, 0x6E4326, {1600, 1282}, {24.37, 10.2, 8.15, 1.33});
    const Field depth = card.depth();
    const Field side = uprightness(card.size());
    const Field upright = ramp(side, -1, 1);
    // Makes the streaks twice, upright and level, and picks by side, so the grain turns at the
    // mitres as in four joined boards.
    const auto alongGrain = [&](float length, float width, float roughness) {
        return card.streaks({width, length}, roughness) * upright + card.streaks({length, width}, roughness) * ~upright;
    };
    const Field rings = alongGrain(760, 84, 0.3F) * 7 + depth * 0.3F;
    card.lay(0x9A6438, ramp(alongGrain(900, 50, 0.6F), -0.6F, 2) * 0.8F);
    card.dye(0x70482C, mapped(rings, [](float age) {
                 // Each ring takes 5 units of age. The colour deepens with the square of the
                 // season and drops back to 0 over the last fifth, so no hard step shows where the
                 // next ring starts: 0.51 at 0.8, 0.32 at 0.9, 0 at 1.
                 const float season = age / 5 - std::floor(age / 5);
                 return 0.8F * season * season * std::min(5 * (1 - season), 1.0F);
             }));
    card.shade(alongGrain(70, 2.4F, 0.5F) * 5);
    card.dye(0x201008, ridge(side, 0, 2.4F) * 0.8F);

    const Field light = relief(profile(depth, {{-6, 58, 17}, {56, 114, -10}, {112, 134, 6}}));
    card.dye(0x1E0E06, ramp(light, 0.1F, -0.9F) * 0.85F | ridge(depth, 57, 6) * 0.4F | ridge(depth, 113, 5) * 0.5F);
    card.expose(0xD8B088, ramp(light, 0.1F, 0.8F) * 0.5F);

    const Field slip = ramp(depth, 133, 135);
    card.lay(0xC9A34E, slip);
    gild(card, profile(depth, {{134, 162, 9}}), slip, 0x3A2408, 0xFFF0B8);
    return card.image();
}

QImage lacquerFrame() {
    Card card(603, 0x161618, {1600, 1236}, {11.66, 19, 15.5, 1.33});
    const Field depth = card.depth();
    const Field light = relief(profile(depth, {{-4, 40, 13}, {38, 62, -5}})) + card.clouds(700, 0.3F) * 0.04F;
    // Picks out two narrow ranges of light instead of shading evenly, which reads as reflections
    // on a polished surface.
    card.expose(0xC4CAD6, ridge(light, 0.5F, 0.3F) * 0.55F | ridge(light, -0.5F, 0.25F) * 0.16F);
    card.dye(Sheet::black, ridge(uprightness(card.size()), 0, 2));

    const Field silver = ramp(depth, 60, 62);
    card.lay(0xA9ABB0, silver);
    gild(card, beads(card.size(), 61, 77) + profile(depth, {{76, 88, 3}}), silver, 0x1C1C22, Sheet::white);
    return card.image();
}

} // namespace

PainterTable mouldingPainters() {
    return {{"gilded-frame", gildedFrame}, {"walnut-frame", walnutFrame}, {"lacquer-frame", lacquerFrame}};
}
