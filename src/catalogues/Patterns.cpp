/*
 * Builds the catalogue of collage backgrounds by joining a key prefix to a list of tile numbers. A
 * category takes its numbers from upTo where they run on from 1, or lists them where some are left
 * out or the order differs.
 */
#include "catalogues/Patterns.h"

#include <numeric>

namespace {

std::vector<int> upTo(int last) {
    // The parentheses make last elements; braces would make a single element holding that value.
    std::vector<int> numbers(last);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

// Rows follow the order of numbers, so mosaic shows 9 to 12 before 5 to 8.
std::vector<PatternPreset> tiles(const QString& prefix, const std::vector<int>& numbers) {
    std::vector<PatternPreset> rows;
    rows.reserve(numbers.size());
    for (const int number : numbers)
        rows.push_back({prefix + QString::number(number)});
    return rows;
}

} // namespace

Catalogue<PatternPreset> Patterns::getBackgroundPatterns() {
    constexpr auto tp = CatalogueType::Patterns;
    return {
        {tp, "Retro", "retro", "retro", tiles("retro", upTo(9))},
        {tp, "Polka Dots", "polka_dots", "polka", tiles("polkadots", upTo(16))},
        {tp, "Mosaic", "mosaic", "mosaic", tiles("mosaic", {1, 2, 3, 4, 9, 10, 11, 12, 5, 6, 7, 8})},
        {tp, "Floral", "floral", "floral", tiles("floral", upTo(9))},
        {tp, "Fabric", "fabric", "fabric",
         tiles("fabric", {1, 2, 3, 5, 6, 9, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24})},
        {tp, "Geometrica", "geometrica", "geometric", tiles("geometric", upTo(9))},
        {tp, "Heart", "heart", "heart", tiles("hearts", upTo(9))},
        {tp, "Wavy", "wavy", "wavy", tiles("wavy", upTo(9))},
    };
}
