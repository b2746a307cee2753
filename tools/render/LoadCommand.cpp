/*
 * Decodes a photo with a named preset's box and writes the result.
 */
#include "core/ResolutionPresets.h"
#include "photo/PhotoDecoder.h"
#include "render/Command.h"
#include "render/ImageFiles.h"

namespace {

void renderLoad(const QStringList& arguments) {
    const std::optional<QSize> box = presetBox(arguments[0]);
    // An unknown preset ends the command before the photo is read.
    if (!box)
        fail("no resolution preset is called " + arguments[0]);
    writeImage(loadPhoto(arguments[1], {.box = box}), arguments[2]);
}

const Command load("load PRESET IN OUT", renderLoad);

} // namespace
