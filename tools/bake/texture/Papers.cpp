// Papers, plates and walls that a photo is printed on, and the seamless tiles.

#include "Painters.h"
#include "Wear.h"

#include <cmath>
#include <numbers>

namespace {

/// Prussian blue brushed by hand onto watercolour paper.
QImage cyanotypePaper() {
    Sheet sheet(301, 0x3678B4);
    const Field bristles = sheet.streaks({900, 26}, 0.8F);
    sheet.lay(0x1C5496, ramp(sheet.clouds(420) + bristles * 0.5F, -1, 2.6F) * 0.6F);
    sheet.lay(0x143E7C, ramp(sheet.offCentre(), 0.5F, 1.1F) * 0.6F);
    sheet.lay(0xA9CCE0, ramp(bristles * 13 + sheet.clouds(200) * 7 + sheet.depth(), 40, -6) * 0.85F);
    addPaperTooth(sheet, 1.7F);
    return sheet.image();
}

/// Rust running down a concrete wall.
QImage rustyWall() {
    Sheet sheet(302, 0x8E8A78);
    const Field decay = sheet.clouds(300, 0.78F);
    sheet.lay(0x607468, ramp(sheet.clouds(520, 0.7F), 0, 2) * 0.6F);
    sheet.lay(0x8A5426, ramp(sheet.streaks({110, 900}, 0.75F) + decay * 0.6F, 0.4F, 2.4F) * 0.8F);
    sheet.lay(0x2E2820, ramp(decay * 60 + sheet.depth(), 170, -120) * 0.8F);
    sheet.shade(relief(ramp(decay, 0.9F, 1.1F) * 2 + sheet.clouds(9, 0.8F) * 0.5F) * 34);
    sheet.lay(0x1E1A16, cracks(sheet, 9, 520) * 0.7F | dust(sheet, 700, 4) * 0.6F);
    sheet.lay(0xDCD6C4, scratches(sheet, 110, 420) * 0.6F);
    return sheet.image();
}

/// A print that spent a winter in a wet cellar.
QImage floodedPrint() {
    Sheet sheet(303, 0x948464);
    const Field mould = sheet.clouds(240, 0.8F);
    sheet.lay(0xC8B488, ramp(sheet.clouds(460, 0.7F), -0.2F, 2) * 0.7F);
    sheet.lay(0x46280E, waterStains(sheet, 430, 0.55F) * 0.75F | waterStains(sheet, 170, 1.4F) * 0.6F);
    sheet.lay(0x1E2014, ramp(mould * 75 + sheet.depth(), 120, -90) * 0.85F | splatter(sheet, 12, 420) * 0.6F);
    sheet.lay(0xE8DEC4, scratches(sheet, 140, 500) * 0.7F);
    sheet.addGrain(7);
    return sheet.image();
}

/// A leaf from an old album, browned towards its edges.
QImage albumLeaf() {
    Sheet sheet(304, 0xF3E2BC);
    sheet.dye(0xCFA468, ramp(sheet.clouds(330, 0.7F) * 55 + sheet.depth(0, 200), 300, -140) * 0.8F);
    sheet.dye(0xB47C40, foxing(sheet) * 0.7F | fibres(sheet, 1500) * 0.25F);
    addPaperTooth(sheet, 1.2F);
    return sheet.image();
}

/// A colour print that has yellowed, with a tide mark or two.
QImage yellowedPrint() {
    Sheet sheet(305, 0xFFF1D2);
    sheet.dye(0xE6BC8A, ramp(sheet.clouds(400, 0.65F) * 0.1F + sheet.offCentre(), 0.4F, 1.15F) * 0.85F);
    sheet.dye(0xD2A064, waterStains(sheet, 420, 1.0F) * 0.55F | foxing(sheet) * 0.4F);
    sheet.dye(0x7A6248, dust(sheet, 200, 3) * 0.5F);
    addPaperTooth(sheet, 0.8F);
    return sheet.image();
}

/// A wet-plate picture on iron, with the marks of the pour along its edges.
QImage tintype() {
    Sheet sheet(306, 0x9C8070);
    const Field pour = sheet.clouds(260, 0.5F) * 22 + sheet.depth(0, 90);
    sheet.shade(sheet.clouds(500, 0.7F) * 6 + sheet.streaks({36, 1100}) * 2.5F);
    sheet.lay(0x3C2C24, ramp(pour, 230, -110) * 0.85F);
    sheet.lay(0xC4C0AC, ridge(pour, 34, 9) * ramp(sheet.clouds(370), -0.6F, 1.2F) * 0.55F);
    sheet.lay(0x1C1812, ramp(pour, 10, 2) * 0.8F | dust(sheet, 260, 6) * 0.7F);
    sheet.lay(0xE4DCC8, scratches(sheet, 70, 560) * 0.6F | dust(sheet, 420, 3) * 0.6F);
    sheet.addGrain(4);
    return sheet.image();
}

/// A sepia print carried for years in a wallet.
QImage walletPrint() {
    Sheet sheet(307, 0x9A8262);
    const Field rub = sheet.clouds(150, 0.85F);
    sheet.shade(sheet.clouds(440, 0.7F) * 5);
    sheet.lay(0x58391C, ramp(sheet.offCentre(), 0.45F, 1.15F) * 0.75F | foxing(sheet) * 0.5F);
    fold(sheet, {1130, 0, 1090, 1200}, 0.8F);
    fold(sheet, {0, 900, 270, 1200}, 1);
    sheet.lay(0xEADDC0, cracks(sheet, 12, 250) * 0.6F | ramp(rub * 17 + sheet.depth(0, 40), 16, -12) * 0.85F);
    addPaperTooth(sheet, 1.4F);
    return sheet.image();
}

/// A postcard on linen-finish board, faded to green and rose.
QImage linenPostcard() {
    Sheet sheet(308, 0xFDFBE8);
    sheet.dye(0xC4DCCB, sheet.spot({0.05, 0.05}, {0.9, 1.1}) * 0.8F);
    sheet.dye(0xF0C4B0, sheet.spot({1, 1}, {0.8, 1}) * 0.8F);
    sheet.dye(0xB89868, ramp(sheet.clouds(210, 0.75F) * 24 + sheet.depth(), 110, -60) * 0.75F | foxing(sheet) * 0.5F);
    sheet.shade((sheet.streaks({70, 3.4}) + sheet.streaks({3.4, 70})) * 2.6F);
    return sheet.image();
}

/// A poster pasted over rough plaster.
QImage pastedPoster() {
    Sheet sheet(309, 0xFBF6E8);
    const Field plaster = sheet.clouds(130, 0.62F);
    sheet.dye(0xC8B696, ramp(plaster * 0.1F + sheet.offCentre(), 0.45F, 1.2F) * 0.8F);
    sheet.shade(relief(mapped(plaster, [](float height) { return std::abs(height) * 7; })) * 34);
    sheet.dye(0x6E6250, dust(sheet, 900, 3.5F) * 0.5F | cracks(sheet, 5, 380) * 0.4F);
    addPaperTooth(sheet, 1.3F);
    return sheet.image();
}

QImage cardStock() {
    Sheet sheet(310, 0xEDE4CE, {1024, 1024});
    sheet.dye(0xB8A684, fibres(sheet, 900) * 0.3F);
    sheet.shade(sheet.clouds(4, 0.8F) * 2 + sheet.clouds(70, 0.85F) * 1.2F);
    return sheet.image();
}

QImage laidPaper() {
    Sheet sheet(311, 0xF4E9CE, {512, 512});
    sheet.dye(0xB09468, fibres(sheet, 300) * 0.35F);
    sheet.shade(sheet.streaks({120, 3.5}) * 3 + sheet.clouds(60, 0.85F) * 2);
    return sheet.image();
}

/// A screen at 45 degrees whose dots are a twelfth of the tile apart, so that it repeats.
QImage dotScreen() {
    constexpr int side = 504;
    Sheet sheet(312, Sheet::white, {side, side});
    sheet.lay(Sheet::black, halftone(Field(sheet.size(), 0.52F), side / 12.0F / std::numbers::sqrt2_v<float>, 45));
    return sheet.image();
}

/// Diagonal lines of graded darkness, which a threshold turns into an engraver's swelling lines.
template <int period>
QImage engravingLines() {
    Sheet sheet(313, Sheet::white, {8 * period, 8 * period});
    sheet.lay(0x505050, Field::of(sheet.size(), [](float x, float y) {
                  return 0.5F + 0.5F * std::cos((x + y) * 2 * std::numbers::pi_v<float> / period);
              }));
    return sheet.image();
}

} // namespace

PainterTable paperPainters() {
    return {{"cyanotype-paper", cyanotypePaper},
            {"rusty-wall", rustyWall},
            {"flooded-print", floodedPrint},
            {"album-leaf", albumLeaf},
            {"yellowed-print", yellowedPrint},
            {"tintype", tintype},
            {"wallet-print", walletPrint},
            {"linen-postcard", linenPostcard},
            {"pasted-poster", pastedPoster},
            {"card-stock", cardStock},
            {"laid-paper", laidPaper},
            {"dot-screen", dotScreen},
            {"engraving-lines", engravingLines<8>},
            {"fine-engraving-lines", engravingLines<4>}};
}
