// Light and film: vignettes, glows, leaks, colour casts and grain.

#include "Painters.h"
#include "Wear.h"

namespace {

/// Smooth pictures lose nothing by being small.
constexpr QSize smoothSize{800, 600};

QImage overlayVignette() {
    Sheet sheet(201, Sheet::grey, smoothSize);
    sheet.lay(0x242424, ramp(sheet.offCentre(), 0.3F, 1.1F));
    return sheet.image();
}

QImage multiplyVignette() {
    Sheet sheet(202, Sheet::white, smoothSize);
    sheet.lay(Sheet::black, ramp(sheet.offCentre(), 0.28F, 1.08F));
    return sheet.image();
}

/// A low sun beyond the top left corner.
QImage eveningGlow() {
    Sheet sheet(203, 0x93816A, smoothSize);
    sheet.lay(0x8C6470, sheet.spot({1, 1.05}, {0.9, 0.9}) * 0.8F);
    sheet.lay(0xE8A04C, sheet.spot({0.12, 0.02}, {1.15, 1.35}) * 0.9F);
    sheet.lay(0xFFF0BE, sheet.spot({0.1, 0}, {0.5, 0.62}));
    return sheet.image();
}

/// A camera back that does not quite close.
QImage lightLeaks() {
    Sheet sheet(204, 0x0C0402);
    const Field flicker = sheet.streaks({210, 2200}, 0.4F) * 0.11F + 0.84F;
    sheet.expose(0xF0320A, (sheet.spot({0, 0.62}, {0.46, 1.25}) | sheet.spot({1.02, 0.05}, {0.36, 0.9})) * flicker);
    sheet.expose(0xFFA018, (sheet.spot({-0.02, 0.7}, {0.27, 0.9}) | sheet.spot({1.03, 0}, {0.2, 0.6})) * flicker);
    sheet.expose(0xFFF2B4, sheet.spot({-0.03, 0.76}, {0.14, 0.62}) * 0.9F);
    sheet.expose(0xE8481C, sheet.spot({0.84, 0.2}, {0.05, 1.1}) * 0.36F);
    sheet.addGrain(2);
    return sheet.image();
}

/// Slide film long past its date: yellow-green, with teal corners.
QImage expiredSlide() {
    Sheet sheet(205, 0x68745A);
    sheet.lay(0x0A2830, ramp(sheet.clouds(600, 0.4F) * 0.035F + sheet.offCentre(), 0.3F, 1.1F) * 0.92F);
    sheet.addGrain(4);
    return sheet.image();
}

/// Print film left in the sun: rose in the middle, plum at the edges.
QImage bakedNegative() {
    Sheet sheet(206, 0x7C5064);
    sheet.lay(0x985438, sheet.spot({0.8, 0.15}, {0.8, 0.9}) * 0.7F);
    sheet.lay(0x240830, ramp(sheet.clouds(520) * 24 + sheet.depth(0, 340), 360, -170) * 0.9F);
    sheet.addGrain(4);
    return sheet.image();
}

QImage softGrain() {
    Sheet sheet(207, 0x6C6C6C);
    sheet.shade(sheet.clouds(3.4F, 0.9F) * 7 - ramp(sheet.offCentre(), 0.4F, 1.15F) * 40);
    return sheet.image();
}

QImage pushedGrain() {
    Sheet sheet(208, Sheet::grey);
    sheet.shade(sheet.clouds(2.2F, 1) * 9 + sheet.streaks({1400, 90}) * 1.5F);
    sheet.addGrain(5);
    return sheet.image();
}

/// A paper negative from a tin can: bright in the middle and unevenly developed.
QImage pinholePlate() {
    Sheet sheet(209, 0x9E978A);
    sheet.lay(0x26221E, ramp(sheet.clouds(420) * 0.03F + sheet.offCentre(), 0.3F, 1.05F));
    sheet.lay(0xE0DACB, dust(sheet, 320, 3.5F) * 0.7F | scratches(sheet, 30, 400) * 0.4F);
    sheet.addGrain(6);
    return sheet.image();
}

/// A plastic lens: warm, fogged red along one edge.
QImage toyCameraFog() {
    Sheet sheet(210, 0xFFF6DE);
    sheet.dye(0xFF9A5C, sheet.spot({1, 0.75}, {0.34, 1.1}) * (sheet.streaks({120, 1800}, 0.5F) * 0.12F + 0.7F));
    sheet.dye(0xA8D2C4, sheet.spot({0, 0}, {0.7, 0.9}) * 0.7F);
    sheet.dye(0x6A5A48, dust(sheet, 220, 3.5F) * 0.6F);
    sheet.addGrain(3);
    return sheet.image();
}

QImage amberPinhole() {
    Sheet sheet(211, 0xFFF7DA);
    const Field reach = sheet.clouds(480) * 0.025F + sheet.offCentre();
    sheet.dye(0xF4C878, ramp(reach, 0.2F, 0.95F) * 0.7F);
    sheet.addGrain(4);
    return sheet.image();
}

QImage tealPinhole() {
    Sheet sheet(212, 0xFCFFEE);
    const Field reach = sheet.clouds(480) * 0.025F + sheet.offCentre();
    sheet.dye(0x8CC8C8, ramp(reach, 0.25F, 0.9F) * 0.8F);
    sheet.dye(0x1C2C48, ramp(reach, 0.55F, 1.1F) * 0.9F);
    sheet.dye(0x485058, dust(sheet, 160, 3) * 0.5F);
    sheet.addGrain(4);
    return sheet.image();
}

} // namespace

PainterTable lightPainters() {
    return {{"overlay-vignette", overlayVignette},
            {"multiply-vignette", multiplyVignette},
            {"evening-glow", eveningGlow},
            {"light-leaks", lightLeaks},
            {"expired-slide", expiredSlide},
            {"baked-negative", bakedNegative},
            {"soft-grain", softGrain},
            {"pushed-grain", pushedGrain},
            {"pinhole-plate", pinholePlate},
            {"toy-camera-fog", toyCameraFog},
            {"amber-pinhole", amberPinhole},
            {"teal-pinhole", tealPinhole}};
}
