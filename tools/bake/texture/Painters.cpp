#include "Painters.h"

#include "bake/Generator.h"

#include <stdexcept>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

#ifdef __GLIBC__
// The painters make and drop thousands of large fields. Keeping their memory saves faulting it in each time.
const bool keepsFreedMemory =
    mallopt(M_MMAP_THRESHOLD, 32 << 20) && mallopt(M_TRIM_THRESHOLD, 1 << 30) && mallopt(M_TOP_PAD, 64 << 20);
#endif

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
