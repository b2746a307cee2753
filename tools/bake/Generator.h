#pragma once

#include "bake/Artwork.h"
#include "bake/Recipe.h"

#include <functional>

/// Defining one at namespace scope lets manifests name it as a source. Generators run side by side on several threads.
class Generator {
public:
    using Function = std::function<Artwork(const Recipe&)>;

    Generator(const QString& name, Function function);
};

/// Makes what the recipe describes, from a picture set, a file or a generator, and applies its options.
Artwork bake(const Recipe& recipe);

/// Whether a word of a recipe names a file below art/.
bool isFile(const QString& word);
