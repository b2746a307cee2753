/*
 * Expands short descriptions of numbered sticker families into the full sticker catalogue. Each
 * category in getGoodies hands its families to rows, which turns every family into consecutive
 * presets and joins them in the order written, and that order is the display order. Nothing is
 * cached or shared, so each call builds a new catalogue and returns it by value.
 */
#include "catalogues/GoodiesCollection.h"

#include <QList>

namespace {

/// The stickers whose keys are the prefix with 1 up to the prefix with the last number.
struct Family {
    // Starts each item key, and the name too while namePrefix is empty, so a change here must
    // match the keys in ShapesEmbed.
    QString prefix;
    int last;
    double scaleFactor;
    QString namePrefix; ///< where it is not the prefix of the keys
    // The default 0 leaves nothing out, because numbering starts at 1.
    int without = 0;    ///< a number that has no row
    // Makes the whole family silhouettes, whatever black lists.
    bool allBlack = false;
    // Holds sticker numbers, not row positions: {2, 4} for access2set_ marks access2set_2 and
    // access2set_4.
    QList<int> black;
};

// For example, {"floral", 18, 0.85, "Floral"} gives 18 rows, from name Floral1 with item floral1
// to Floral18 with floral18.
std::vector<GoodiePreset> rows(std::initializer_list<Family> families) {
    std::vector<GoodiePreset> presets;
    for (const Family& family : families)
        for (int number = 1; number <= family.last; ++number) {
            // The numbers after the gap keep their own value: bd_ with last 18 and without 7 gives
            // 17 rows, where bd_8 follows bd_6.
            if (number == family.without)
                continue;
            const QString suffix = QString::number(number);
            presets.push_back({.name = (family.namePrefix.isEmpty() ? family.prefix : family.namePrefix) + suffix,
                               .item = family.prefix + suffix,
                               .scaleFactor = family.scaleFactor,
                               .isBlack = family.allBlack || family.black.contains(number)});
        }
    return presets;
}

} // namespace

// Families in plain braces fill the fields of Family by position, so reordering those fields would
// change their meaning. A family that skips a field, as bd_ does to set without, names its fields
// instead, since C++ doesn't let one list mix both forms.
Catalogue<GoodiePreset> GoodiesCollection::getGoodies() {
    constexpr auto tp = CatalogueType::Goodies;
    return {
        {tp, "Holiday", "holiday", "holidaysIcon",
         rows({{"thanks_", 8, 0.74},
               {"xmas_", 17, 0.9},
               {"ny_set1_", 4, 0.9},
               {"halloween_", 7, 0.74},
               {"dod_", 9, 1},
               {"H2_", 7, 0.74},
               {"pat_", 9, 0.94}})},
        {tp, "Love", "love", "loveIcon", rows({{"Love_", 10, 0.94}, {"hearts_", 16, 0.9}, {"love_set3_", 16, 0.9}})},
        {tp, "Stickers", "stickers", "stickersIcon",
         rows({{"sticker_", 8, 0.94},
               {"stickers_B_", 7, 0.94},
               {"stickerC_", 7, 0.94},
               {"school_", 7, 0.72},
               {"school_B_", 6, 0.72}})},
        {tp, "Speech Bubbles", "speech_bubbles", "speechBubblesIcon", rows({{"bubble_", 12, 1}})},
        {tp, "Shapes", "shapes", "shapesIcon", rows({{"star_", 12, 0.94}, {"floral", 18, 0.85, "Floral"}})},
        {tp, "Numbers", "numbers", "numbersIcon", rows({{"numbers_", 10, 0.94}})},
        {tp, "Monsters", "monsters", "monstersIcon",
         rows({{.prefix = "mon", .last = 24, .scaleFactor = 0.94, .namePrefix = "Monster", .allBlack = true}})},
        {tp, "Emoticons", "emoticons", "emoticonsIcon", rows({{"sad_set_", 6, 0.94}, {"emo", 20, 0.4, "Emo"}})},
        {tp, "Animals", "animals", "animalsIcon", rows({{"animals_", 12, 0.94}, {"animals_set2_", 12, 0.94}})},
        {tp, "Birthday", "birthday", "birthdayIcon",
         rows({{"birthday_", 6, 0.94}, {.prefix = "bd_", .last = 18, .scaleFactor = 0.8, .without = 7}})},
        {tp, "Zodiac", "zodiac", "zodiacIcon",
         rows({{.prefix = "zodiac_", .last = 12, .scaleFactor = 1, .without = 7}})},
        {tp, "Accessories", "accessories", "accessoriesIcon",
         rows({{"access_", 10, 0.94},
               {.prefix = "access2set_", .last = 8, .scaleFactor = 0.94, .black = {2, 4}},
               {"horse_mask_", 4, 0.94},
               {"animal_mask_", 2, 0.94}})},
        {tp, "Music", "music", "musicIcon",
         rows({{"headphones_", 6, 0.94},
               {.prefix = "note_", .last = 3, .scaleFactor = 0.94, .allBlack = true},
               {.prefix = "music_", .last = 27, .scaleFactor = 0.94, .black = {2, 3, 9, 14, 15, 16, 18, 21, 25, 27}}})},
        {tp, "Food", "food", "foodIcon",
         rows({{"food_", 7, 0.74}, {"foodface_", 7, 0.74}, {"food_set2_", 19, 0.94}, {"food_set3_", 9, 0.94}})},
        {tp, "Seasons", "seasons", "seasonsIcon",
         rows({{"winter_sea_", 15, 0.94}, {"autumn_", 8, 1}, {"summerB_", 9, 1}})},
    };
}
