#include "Painters.h"

#include "bake/Generator.h"

#include <stdexcept>

namespace {

/// `painted NAME [format=png]`. A PNG suits what has transparency, hard edges or a tile's seams.
const Generator painted("painted", [](const Recipe& recipe) {
    for (const PainterTable& family :
         {finderPainters(), lightPainters(), paperPainters(), borderPainters(), cardPainters(), mouldingPainters()}) {
        if (const auto paint = family.value(recipe.argument(0)))
            return recipe.options.value("format") == "png" ? Artwork::png(paint()) : Artwork::jpeg(paint(), 91);
    }
    throw std::invalid_argument("there is no painter " + recipe.argument(0).toStdString());
});

} // namespace
