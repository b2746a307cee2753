/*
 * Builds the overlay catalogue from two kinds of rows: shapes that are fitted into the photo, and
 * fills that repeat over it. The helpers generate rows from numbered keys, and getOverlays wraps
 * each result in a category whose order is the display order. Each call builds the whole catalogue
 * anew.
 */
#include "catalogues/OverlaysCollection.h"

namespace {

/// The keys from the prefix with 1 up to the prefix with the count.
struct Family {
    QString prefix;
    int count;
};

// The key serves as the name too, and isfill and defsize keep their defaults, which makes each row
// a fitted shape.
std::vector<OverlayPreset> shapes(std::initializer_list<Family> families) {
    std::vector<OverlayPreset> rows;
    for (const Family& family : families)
        for (int number = 1; number <= family.count; ++number) {
            const QString key = family.prefix + QString::number(number);
            rows.push_back({key, key});
        }
    return rows;
}

// Gives 52 rows with each capital followed by its small letter: number 1 gives A and a, number 26
// gives Z and z.
std::vector<OverlayPreset> letters() {
    std::vector<OverlayPreset> rows;
    for (int number = 1; number <= 26; ++number) {
        const QChar capital('A' + number - 1);
        rows.push_back({capital, QString("olay_alphacap_%1").arg(number)});
        rows.push_back({capital.toLower(), QString("olay_alphalow_%1").arg(number)});
    }
    return rows;
}

// fill(16, 65) is named olay_pat_16, has the key pattern16, starts at 65 per cent and shows
// pattern16_thmb on its tile.
OverlayPreset fill(int number, int size) {
    return {QString("olay_pat_%1").arg(number), QString("pattern%1").arg(number), true, size};
}

// The rows stand in display order, not by number; each number from 1 to 16 occurs once.
std::vector<OverlayPreset> fills() {
    return {fill(16, 65), fill(14, 30), fill(15, 40), fill(2, 50), fill(4, 40),  fill(5, 80), fill(7, 80), fill(9, 50),
            fill(10, 50), fill(11, 30), fill(12, 50), fill(8, 80), fill(13, 50), fill(6, 80), fill(3, 80), fill(1, 80)};
}

// Leaves the name empty, as overlay categories have none, so id alone tells the label.
CatalogueCategory<OverlayPreset> category(const QString& id, const QString& src, std::vector<OverlayPreset> presets) {
    return {.tp = CatalogueType::Overlays, .id = id, .src = src, .presets = std::move(presets)};
}

} // namespace

Catalogue<OverlayPreset> OverlaysCollection::getOverlays() {
    return {
        category("geometry", "olay_geo_5", shapes({{"olay_geo_", 8}, {"olay_2geo_", 8}})),
        category("patterns", "olay_pat_7", fills()),
        category("alhabeth_a_to_z", "alphabetIcon", letters()),
        category("numbers", "olay_num_4", shapes({{"olay_num_", 10}})),
        category("holiday", "olay_winter_3", shapes({{"halloween_overlays_", 8}, {"olay_winter_", 8}})),
        category("stars", "olay_stars_5", shapes({{"olay_stars_", 16}})),
        category("hearts", "olay_heart_4", shapes({{"olay_heart_", 16}})),
        category("symbols", "olay_sym_7", shapes({{"olay_sym_", 16}, {"olay2set_sym_", 16}})),
        category("animals", "olay_ani_7", shapes({{"olay_ani_", 20}})),
        category("floral", "olay_flo_3", shapes({{"olay_flo_", 8}})),
        category("sports", "olay_sport_5", shapes({{"olay_sport_", 8}})),
    };
}
